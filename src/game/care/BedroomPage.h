#pragma once

#include "KORVO/pages/KORVO_PageLayer.h"
#include "KORVO/widgets/KORVO_HintManager.h"
#include "game/care/Favourites.h"
#include "game/common/ScrollViewLayer.h"

/// The wardrobe. The player drags garments out of it onto the child, and off the child again. What is in the laundry
/// cannot be worn, and a dirty child finds the doors shut and is sent to the bath.
class BedroomPage : public KORVO_PageLayer {
public:
    static BedroomPage* create() { return makeAndInit<BedroomPage>(); }
    ~BedroomPage() override;
    bool init() override;

    void onEnter() override;
    void onExit() override;
    void update(float) override { child_->clearStencil(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

    /// The copy of a garment that follows the finger.
    DressObject* getCurrentDress() const { return currentDress_; }
    void setCurrentDress(DressObject* copy) { currentDress_ = copy; }

private:
    struct TouchRecord {
        int finger = KORVO_TouchObject::NO_TOUCH;
        Vec2 location{0, 0};
        bool beganInStrip = false;
        bool beganOnChild = false;
        bool leftStrip = false;
        bool takingOff = false;
    };

    void addRoom();
    void createChild();
    void addWardrobe(bool closed);
    void addStrip(const Rect& wardrobe);
    void markUnwearable(bool everything);
    void addBasket();
    void inviteToDress();
    void sendToBath();

    void pressedButtonHold(Ref* sender);
    void pickUp(DressObject* copy);
    void drag(Vec2 move);
    void startTakingOff();
    void finishTakingOff();
    void putOn();
    void letGo();
    void pieceReleased(Ref* sender);

    void btnHomeReleased(Ref* sender);
    /// "Cesta" is the basket.
    void cestaPressed(Ref* sender);
    /// The balloon.
    void hintPressed(Ref* sender);
    void flipTo(int scene);
    void removeHint();

    RefPtr<CharacterNode> child_;
    RefPtr<ScrollViewLayer> strip_;
    WeakPtr<DressObject> currentDress_;
    WeakPtr<KORVO_HintManager> hint_;
    Favourites favourites_;
    TouchRecord touch_;
    int64_t entrySecond_ = 0;
    bool tutorialRuns_ = false;
    bool busy_ = false;
};
