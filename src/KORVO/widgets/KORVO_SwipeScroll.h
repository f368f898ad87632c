#pragma once

#include <vector>

#include "KORVO/widgets/KORVO_TouchObject.h"

namespace engine {
struct Swipe;
}

/// A row of touchable slots with one in the middle of its area: a finger drags the row or flicks it one slot on, it may
/// advance by itself, and when the finger lifts it settles with the nearest slot in the middle. In loop mode slots move
/// from one end to the other as it turns, so that it never runs out. A slot's tag is its place in the starting order,
/// whatever the row has done since.
class KORVO_SwipeScroll : public Layer {
public:
    static constexpr int AUTO_MOVE_TAG = 100;
    static constexpr int SLOT_MOVE_TAG = 101;
    static constexpr int MOVE_END_TAG = 102;

    /// Null without slots. Loop mode needs three slots at least.
    static KORVO_SwipeScroll* create(const Rect& area, float spacing, const std::vector<KORVO_TouchObject*>& slots,
                                     bool loop, bool autoMove);
    bool init() override;

    /// Called with the slot that was tapped without dragging.
    void setSelectorRelease(auto... callback) { releaseSelector_ = Selector(callback...); }
    /// Called with the slot in the middle, once a move that brought another one there has settled.
    void setSelectorSlotChanged(auto... callback) { slotChangedSelector_ = Selector(callback...); }

    /// How much larger the slot in the middle is than its own scale; 1, as at first, never scales.
    float getCenterSlotScale() const { return centreScale_; }
    void setCenterSlotScale(float scale);
    /// Brings the slot with that tag to the middle, at once or over `seconds`.
    void setCurrentSlot(int tag, float seconds = 0);
    int getCurrentSlotId() const { return slots_.at(current_)->getTag(); }
    KORVO_TouchObject* getSlot(int tag) const { return dynamic_cast<KORVO_TouchObject*>(getChildByTag(tag)); }

    /// In row order, which loop mode changes.
    std::vector<KORVO_TouchObject*> getSlots() const { return {slots_.begin(), slots_.end()}; }
    void setSlots(const std::vector<KORVO_TouchObject*>& slots) { slots_.assign(slots.begin(), slots.end()); }
    /// The finger that is down has dragged or flicked the row.
    bool getHasMoved() const { return hasMoved_; }
    bool getHandledSwipe() const { return handledSwipe_; }
    bool getTouchActive() const { return touchActive_; }
    bool getEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Moves mostly up or down then leave the row alone.
    bool getStopScrollWhenDifferentDirection() const { return stopScrollWhenDifferentDirection_; }
    void setStopScrollWhenDifferentDirection(bool stop) { stopScrollWhenDifferentDirection_ = stop; }

    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }
    void update(float seconds) override;

    /// Moves every slot along, and reports the slot in the middle a little after.
    void moveSlot(float dx, float seconds);
    /// Brings the slot nearest the middle there, both measured in whole points: of two slots as far, the one first in
    /// the row.
    void centerSlot();
    void didSwipe(const Swipe& swipe);

private:
    float middle() const { return area_.size.width / 2; }
    /// How far the row has to move for that slot to stand in the middle.
    float offsetToMiddle(const Node* slot) const { return middle() - slot->getBoundingBox().midX(); }
    bool isOwnTouch(const Touch& touch) const { return touchActive_ && touch.id == touchId_; }

    void layOut();
    void slotPressed(Ref* slot) { pressedSlot_ = static_cast<KORVO_TouchObject*>(slot); }
    void slotReleased(Ref* slot);
    void startAutoMove();
    void stopAutoMove() { stopActionByTag(AUTO_MOVE_TAG); }
    void advance();
    void moveEnded();
    /// Follows the slot that has come nearest the middle, and gives it the centre's scale.
    void followCurrent();
    void turnLoop();
    void scaleSlots(float seconds);

    Rect area_;
    Vec2 touchStart_{0, 0};
    int touchId_ = KORVO_TouchObject::NO_TOUCH;
    WeakPtr<KORVO_TouchObject> pressedSlot_;
    int current_ = 0;
    int lastReported_ = 0;
    float spacing_ = 0;
    bool loop_ = false;
    bool autoMove_ = false;
    float centreScale_ = 1;
    Selector releaseSelector_, slotChangedSelector_;
    std::vector<RefPtr<KORVO_TouchObject>> slots_;
    /// The scale that each slot was given, by tag: the centre's scale multiplies it.
    std::vector<float> ownScales_;
    bool hasMoved_ = false;
    bool handledSwipe_ = false;
    bool touchActive_ = false;
    bool enabled_ = true;
    bool stopScrollWhenDifferentDirection_ = false;
    RefPtr<TouchListener> listener_;
};
