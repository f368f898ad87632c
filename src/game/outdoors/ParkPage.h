#pragma once

#include "game/outdoors/OutdoorPage.h"
#include "game/outdoors/StainRing.h"

class KORVO_HintManager;
class KORVO_TouchObject;
class Prankster;
class ScrollViewLayer;

/// The park, where the player gets the child dirty by throwing things at it. Now and then a prankster joins in, who
/// splats the screen unless he is hit first. A balloon leads on to the bath.
class ParkPage : public OutdoorPage {
public:
    ParkPage() : OutdoorPage("ParkPage") {}

    bool init() override;
    void update(float) override;
    void state1reached() override;
    void startingToState2() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onBtnBackClick(Ref* sender) override;

    void btnScrollRelease(Ref* item);
    void pressedButtonHold(Ref*) {}
    void btnHomeReleased(Ref*);
    void hintPressed(Ref*);
    /// The ball.
    void pallaPressed(Ref*);
    /// The swing.
    void altalenaPressed(Ref*);
    /// The prankster has been pressed at `touchPoint_`: hits him back.
    void showNemicoColpito();

    /// Throws a copy of `item` at a point of the window, where it leaves a stain ("macchia") if that is on the child.
    void createMacchia(KORVO_TouchObject* item, Vec2 point);
    /// Brings the prankster, armed with the thing of that name.
    void mostraNemico(const std::string& name);
    void showNemicoF1();
    void removeNemico();
    /// Splats the screen with the thing of that name.
    void sporcaSchermo(const std::string& name);
    void enableSporcaSchermo() { nemicoEnabled_ = true; }
    void reduceObjectsMoving() { --objectsMoving_; }
    void endAnim() { isBusy_ = false; }
    /// Marks the child and its garments dirty, unless the stains are all on its feet.
    void updateStatoPersonaggio();
    void gotoMainPage() override;
    void gotoBathroomPage();

private:
    void loadChild();
    void addScenery();
    void addBall();
    void addSwing();
    void addPrankster();
    void addChildAndShadow();
    void addStrip();
    void addBalloon();
    void setup();

    float nextFlightTime();
    Action* missingFlight(Vec2 point, float seconds) const;
    Action* hittingFlight(const Sprite* missile, KORVO_TouchObject* item, Vec2 point, float seconds);
    KORVO_TouchObject* createStain(const std::string& name, Vec2 point) const;
    void countHit(const std::string& name);

    void stopPlaying();
    void hopAway(float x, float height, void (ParkPage::*then)());

    // The page's own children, which stay as long as it does.
    CharacterNode* child_ = nullptr;
    Sprite* shadow_ = nullptr;
    KORVO_TouchObject* ball_ = nullptr;
    KORVO_TouchObject* swing_ = nullptr;
    Prankster* prankster_ = nullptr;
    Node* missiles_ = nullptr;
    Sprite* stripBackground_ = nullptr;
    ScrollViewLayer* strip_ = nullptr;
    Node* homeButton_ = nullptr;
    /// Null once the page is being left.
    WeakPtr<KORVO_HintManager> hint_;

    Vec2 childStart_{0, 0}, childTarget_{0, 0};
    /// Where the shadow starts and lands, under the child's two places.
    Vec2 shadowStart_{0, 0}, shadowTarget_{0, 0};
    Vec2 ballStart_{0, 0}, ballRest_{0, 0};
    Rect stripRect_;
    StainRing stains_;

    /// While the child jumps in, while a splat is on the screen, and for good once the page is being left.
    bool isBusy_ = false;
    int objectsMoving_ = 0;
    /// One more may start when this many are flying.
    int maxObjectsMoving_ = 20;
    int hitsBeforeNemico_ = 0;
    bool nemicoEnabled_ = true;
    bool nemicoHit_ = false;
    bool fastThrowUsed_ = false;
};
