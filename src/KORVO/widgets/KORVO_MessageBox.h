#pragma once

#include <optional>

#include "KORVO/widgets/ModalLayer.h"

class KORVO_Button;
class KORVO_LabelTTF;

/// A short message with no, one or two buttons. Its selectors are called with the box; the close selector is called
/// as soon as the box starts to slide out.
class KORVO_MessageBox : public ModalLayer {
public:
    static constexpr int TAG = 8416;
    static constexpr char PICTURE[] = "popupmessage.png";
    static constexpr char OK_PICTURE[] = "btnok.png";
    static constexpr char CANCEL_PICTURE[] = "btncancel.png";

    static float usualWidthPercent();

    /// `widthPercent` is of the window; the label's centre is placed in percent of the box. A null picture means no
    /// button, and No needs Yes. Null when a picture does not load.
    static KORVO_MessageBox* create(const std::string& text, const std::string& image, float widthPercent,
                                    const char* yesImage = nullptr, const char* noImage = nullptr,
                                    float labelXPercent = 50, float labelYPercent = 50);
    static KORVO_MessageBox* create(const std::string& text, const std::string& image, float widthPercent,
                                    float labelXPercent, float labelYPercent);

    void onEnter() override;
    void onExit() override;
    void onKeyReleased(Key key) override;

    /// When the time is up the box closes if `timeoutText` is null. Otherwise it shows that text, and then waits for
    /// an OK button or closes four seconds later.
    void setAutoCloseDelay(int seconds, const char* timeoutText, bool okOnTimeout);
    void setMessage(const std::string& text);
    void runCloseAnimationAndRemove();

    void onBtnYesClick(Ref*) { answer(yesSelector_); }
    void onBtnNoClick(Ref*) { answer(noSelector_); }

    void setYesButtonPressedSelector(Selector selector) { yesSelector_ = std::move(selector); }
    void setYesButtonPressedSelector(auto* target, auto member) { yesSelector_ = {target, member}; }
    void setNoButtonPressedSelector(Selector selector) { noSelector_ = std::move(selector); }
    void setNoButtonPressedSelector(auto* target, auto member) { noSelector_ = {target, member}; }
    void setTimeoutSelector(Selector selector) { timeoutSelector_ = std::move(selector); }
    void setTimeoutSelector(auto* target, auto member) { timeoutSelector_ = {target, member}; }

    /// For the owner's close handler.
    bool getClosePanelNeeded() const { return closePanelNeeded_; }
    void setClosePanelNeeded(bool needed) { closePanelNeeded_ = needed; }
    /// Whether the back key answers No.
    bool getManageKeyBack() const { return manageKeyBack_; }
    void setManageKeyBack(bool manage) { manageKeyBack_ = manage; }

private:
    bool buildBox(const std::string& text, const std::string& image);
    void resizeBox(float height);
    bool addButtons(const char* yesImage, const char* noImage);
    void answer(const Selector& selector);
    void timeIsUp();

    RefPtr<Node> box_;
    WeakPtr<KORVO_LabelTTF> label_;
    Vec2 labelPlace_{0.5f, 0.5f};
    Selector yesSelector_, noSelector_, timeoutSelector_;
    std::optional<std::string> timeoutText_;
    bool okOnTimeout_ = false;
    bool closePanelNeeded_ = false;
    bool manageKeyBack_ = false;
};
