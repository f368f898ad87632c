#pragma once

#include "KORVO/pages/KORVO_PageLayer.h"
#include "game/common/LaundryLoad.h"
#include "game/laundry/DetergentDispenser.h"
#include "game/laundry/DetergentShelf.h"

class CestaObject;
class DressObject;
class KORVO_Button;
class KORVO_HintManager;
class WasherRUBENode;

/// The washing machine, first of the three laundry stations: load the drum, pour a detergent, let the water in, wait
/// for six turns, and drain.
class WashPage : public KORVO_PageLayer {
public:
    enum class State { Starting, Loading, Pouring, ReadyToFill, Washing, ReadyToDrain, Done };

    static WashPage* create() { return makeAndInit<WashPage>(); }
    WashPage();
    ~WashPage() override;
    bool init() override;
    void onEnter() override;
    void update(float seconds) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { letGo(Release::Lifted); }
    void onTouchCancelled(const Touch&) override { letGo(Release::Cancelled); }

    void btnHomeReleased(Ref*);
    /// The water button.
    void btnWasher(Ref*);
    /// The spin button.
    void btnWasherMotor(Ref*);
    void happyPagePressed(Ref*);

    State getCurrentState() const { return currentState_; }
    Vec2 getCurrentTouch() const { return currentTouch_; }
    void setCurrentTouch(Vec2 point) { currentTouch_ = point; }
    /// The garment or bottle that is being dragged, if any.
    KORVO_TouchObject* getCurrentObject() const { return currentObject_; }
    void setCurrentObject(KORVO_TouchObject* object) { currentObject_ = object; }
    /// The "balled-up" garment last taken from the basket, while it lasts.
    DressObject* getAppallottolato() const;
    void setAppallottolato(DressObject* ball);

private:
    using Detergent = DetergentShelf::Detergent;
    enum class Release { Lifted, Cancelled };

    void addBackground();
    void addWasher();
    void addDoors();
    void addButtons();
    void addBasket();

    /// Moves on by one state, and does what the new one begins with.
    void updateCurrentState();
    void beginLoading();
    void beginPouring();
    void offerWater();
    void beginWashing();
    void offerDrain();
    void finishWash();
    void showHappyPage();
    void hintAtWaterButton();
    void removeHint();

    /// Takes a garment from the "cesta", the basket.
    void cestaPressed();
    void takeBottle(Detergent detergent);
    void dragGarment(Vec2 finger);
    void dragBottle(Vec2 finger);
    void letGo(Release release);
    void showAngryMom();

    void fill();
    void drain();
    void endEmptiesWasher();
    void startMotorWasher();
    void stopMotorWasher();
    /// Closes the door of the "lavatrice", the washing machine.
    void closeLavatrice();
    void setDoorClosed(bool closed);

    LaundryLoad load_;
    DetergentShelf shelf_;
    DetergentDispenser dispenser_;
    /// The drum motor's hum, while it plays.
    LoopedSound motorSoundId_{"washer_motor.mp3"};

    RefPtr<CharacterNode> child_;
    RefPtr<WasherRUBENode> drum_;
    RefPtr<Sprite> washer_, closedDoor_, openDoor_, waterGlow_;
    RefPtr<KORVO_Button> waterButton_, spinButton_;
    RefPtr<CestaObject> basket_;
    WeakPtr<Node> homeButton_;
    WeakPtr<KORVO_HintManager> hint_;
    Vec2 drumCentre_{0, 0};
    float dropRadius_ = 0;
    /// Where the angry mother stops, peeking in at the bottom left corner.
    Vec2 momPosition_{0, 0};

    State currentState_ = State::Starting;
    Detergent selectedDetergent_ = DetergentShelf::None;
    bool drumEmpty_ = true;
    bool motorOn_ = false;
    bool angryMomShown_ = false;
    float degreesLeft_ = 0;
    float lastDrumRotation_ = 0;

    Vec2 currentTouch_{0, 0};
    WeakPtr<KORVO_TouchObject> currentObject_;
    WeakPtr<DressObject> appallottolato_;
    Detergent dragDetergent_ = DetergentShelf::None;
};
