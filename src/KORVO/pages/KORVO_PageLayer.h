#pragma once

#include "KORVO/widgets/KORVO_Layer.h"

/// The base of every full-screen page. It enters behind a rising curtain and leaves through `runScene`; all input is
/// off from the moment that one page starts to leave until the next has entered.
class KORVO_PageLayer : public KORVO_Layer {
public:
    /// Values that are not named here flip quickly.
    enum class TransitionTypes {
        Curtain = 0,
        SlowFlip = 2,
        RotoZoom = 3,
        QuickFlip = 4,
        SlideFromLeft = 6,
        SlideFromRight = 7,
        SlideFromBottom = 8,
        SlideFromTop = 9,
    };

    static constexpr int POPUP_Z = 93;
    static constexpr int CURTAIN_Z = 200;

    /// Subclasses run this before they add their content.
    bool init() override;
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;
    void onKeyReleased(Key key) override;

    /// Leaves for the page of that number. `animateNextPage`, whether that page raises the curtain again, counts only
    /// with the curtain. A page that is already leaving, or being taken off stage, ignores the call.
    void runScene(int scene, bool animateNextPage, TransitionTypes type = TransitionTypes::Curtain);
    bool isLeaving() const { return leaving_; }

    /// The entry is over and input is on. Not called on a page that manages input itself.
    virtual void onAllEnterTransitionFinished() {}
    /// The back key: goes home behind the curtain.
    virtual void onBtnBackClick(Ref* sender);
    virtual void openPellwickAppSite();

    /// False when no banner is due, or its picture is not there.
    bool showPopupPromoBanner();
    void showPopupVote();
    virtual void voteAppOnStore(Ref* sender);
    /// The rating panel has left: sets the time of the next.
    virtual void closePopupVote(Ref* sender);
    virtual void showInfoLayer();

    bool getEnablePageLayerAnimationOnEnter() const { return enablePageLayerAnimationOnEnter_; }
    void setEnablePageLayerAnimationOnEnter(bool curtain) { enablePageLayerAnimationOnEnter_ = curtain; }
    /// When set, it is for the page to turn the dispatcher and its back key on after its entry.
    bool getManuallyManageKeyBackAndDispatcher() const { return manuallyManageKeyBackAndDispatcher_; }
    void setManuallyManageKeyBackAndDispatcher(bool manual) { manuallyManageKeyBackAndDispatcher_ = manual; }

protected:
    /// Whether creating the page brings the next popup nearer. Set it before `init`.
    void setCountsAsGameAction(bool counts) { countsAsGameAction_ = counts; }

    /// Null but while it moves. It hangs by the middle of its top edge.
    Sprite* getCurtain() const { return curtain_; }
    /// Makes the curtain and works out its two positions.
    void configTransitionScaleAndPosition();
    void endAnimationOnEnter();
    void endAnimationOnExit();

private:
    void raiseCurtain();
    void lowerCurtain();
    void moveCurtain(Vec2 from, Action* movement);
    void finishEntering();

    RefPtr<Sprite> curtain_;
    Vec2 curtainClosed_{0, 0};
    Vec2 curtainOpen_{0, 0};
    int nextScene_ = 0;
    bool countsAsGameAction_ = true;
    bool enablePageLayerAnimationOnEnter_ = false;
    bool manuallyManageKeyBackAndDispatcher_ = false;
    bool leaving_ = false;
};
