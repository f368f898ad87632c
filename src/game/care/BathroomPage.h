#pragma once

#include "KORVO/pages/KORVO_PageLayer.h"
#include "game/care/BathHints.h"
#include "game/care/BathTools.h"
#include "game/care/BathTub.h"
#include "game/care/Shower.h"
#include "game/child/CharacterNode.h"
#include "game/common/FoamRing.h"
#include "game/common/RubbingSound.h"
#include "game/common/Washing.h"

/// The bath. The child changes behind a curtain and jumps into the tub, where the player sponges its stains away and
/// rinses the foam off. On the mat a clean child is rewarded, and a dirty one is sent back by its mother.
class BathroomPage : public KORVO_PageLayer {
public:
    enum class TubState { Before = 0, InTub = 1, OnMat = 2, Jumping = 3 };

    static constexpr size_t FOAM_CAPACITY = 501;

    BathroomPage();
    ~BathroomPage() override;
    static BathroomPage* create() { return makeAndInit<BathroomPage>(); }
    bool init() override;

    void onEnter() override;
    void update(float seconds) override;
    void onBtnBackClick(Ref* sender) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

    TubState tubState() const { return tubState_; }
    BathHints::Step hintStep() const { return hints_.step(); }
    const washing::Stains& stains() const { return stains_; }
    const FoamRing& foam() const { return foam_; }

private:
    struct TouchRecord {
        bool fingerDown = false;
        bool beganInTub = false;
        bool beganInCupboard = false;
        bool outsideTub = false;
    };

    // The room: BathroomPageLayout.cpp.
    Sprite* addBackground();
    void addPartition();
    void addCupboard();
    Rect addMat();
    Node* addShowerHead();
    Node* addPipes();
    void addTap(Node* pipes, float across, const std::string& cap, const Selector& onPressed,
                const Selector& onReleased);
    void addChildAt(Vec2 changingSpot);
    void addStains();
    bool canBeSeen(const Node* stain, const DrawnPixels& body) const;

    // The story: BathroomPage.cpp.
    void raiseCurtainOverEntry();
    void setup();
    void undressChnWithSound();
    void throwOff(const DressObject* garment);
    void endAnim() { busy_ = false; }
    static Action* panTo(Vec2 view);
    void jumpTo(Vec2 spot, void (BathroomPage::*landed)());
    void jumpIn();
    /// "Vasca" is the tub, and "tappeto" the mat.
    void vascaPressed(Ref* sender);
    void jumpedInVasca();
    void tappetoPressed(Ref* sender);
    void jumpedOutOfvasca();
    bool isClean() const { return washed_ && stains_.empty() && foam_.isEmpty(); }
    void celebrate();
    void showAngryMom();
    void hideAngryMom();
    void angryMomHidden();
    void btnHomeReleased(Ref* sender);
    /// The balloon.
    void hintPressed(Ref* sender);

    // Washing: BathroomPageWashing.cpp.
    void objectPressed(Ref* sender);
    void scrub(Vec2 location);
    void lather(Vec2 location);
    /// "Schiuma" is the foam.
    void removeSchiuma(float);
    void resetRemovingSchiuma() { removingFoam_ = false; }
    /// "Spruzzo" is the shower head, and "rubinetto" a tap: C the hot one and F the cold one.
    void spruzzoPressed(Ref* sender);
    void spruzzoReleased(Ref* sender);
    void rubinettoCpressed(Ref* sender);
    void rubinettoCreleased(Ref* sender);
    void rubinettoFpressed(Ref* sender);
    void rubinettoFreleased(Ref* sender);
    bool openTap(Ref* sender, enTemperaturaVasca temperature, enExpressionTypes face);
    bool startShower(enTemperaturaVasca temperature);
    void stopShower();
    void closeTap(enExpressionTypes face);
    void relax(enExpressionTypes face);
    void sitStill();

    RefPtr<CharacterNode> child_;
    RefPtr<Sprite> partition_;
    RefPtr<Sprite> cupboard_;
    WeakPtr<Node> balloon_;
    BathTub tub_;
    Shower shower_;
    BathTools tools_;
    BathHints hints_;
    washing::Stains stains_;
    FoamRing foam_;
    RubbingSound washSound_ = RubbingSound::washing(this);

    float roomWidth_ = 0;
    Vec2 entryView_{0, 0};
    Vec2 matView_{0, 0};
    Vec2 matSpot_{0, 0};

    TubState tubState_ = TubState::Before;
    TouchRecord touch_;
    Vec2 lastFoamPoint_{0, 0};
    /// The sponge has rubbed the child in this visit.
    bool washed_ = false;
    bool busy_ = false;
    bool motherBusy_ = false;
    bool rewardShown_ = false;
    bool removingFoam_ = false;
};
