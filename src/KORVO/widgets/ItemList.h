#pragma once

#include "KORVO/widgets/KORVO_TouchObject.h"
#include "engine/ui/ScrollView.h"

/// What scrolling lists of touchable pictures share: their two axes, the selectors, the following of a finger, and the
/// tick. A list's length runs along its direction, and its breadth across.
class ItemList : public ScrollView, public ScrollViewDelegate {
public:
    /// For `deltaSound`, `percBordo` and `distanza`: the list works out a value of its own.
    static constexpr float NOT_SET = -1;

    // Each takes a target and a member function, or any callable, and is called with the item.
    void setSelectorPress(auto... callback) { pressSelector_ = Selector(callback...); }
    /// The item has been held without scrolling.
    void setSelectorHold(auto... callback) { holdSelector_ = Selector(callback...); }
    /// The item has been released inside itself, and the list has not given the touch up.
    void setSelectorRelease(auto... callback) { releaseSelector_ = Selector(callback...); }
    /// Never called: an owner learns of a drag from `getTouchExit`.
    void setSelectorDragout(auto... callback) { dragoutSelector_ = Selector(callback...); }

    void pressedButton(Ref* item);
    void releaseButton(Ref* item);
    void scrollViewDidScroll(ScrollView*) override;

    /// Whether a move goes across a horizontal, or a vertical, list. One shorter than 3 points goes nowhere.
    static bool checkAngleH(Vec2 move);
    static bool checkAngleV(Vec2 move) { return checkAngleH({move.y, move.x}); }

    /// The list ignores the rest of the touch.
    bool getTouchExit() const { return touchExit_; }
    void setTouchExit(bool exited) { touchExit_ = exited; }
    /// The id of the item that the finger came down on; -1 for none.
    int getCurrentObject() const { return currentObject_; }
    void setCurrentObject(int id) { currentObject_ = id; }
    bool getEnableSound() const { return enableSound_; }
    void setEnableSound(bool enabled) { enableSound_ = enabled; }
    /// How far the list scrolls between two ticks.
    float getDeltaSound() const { return deltaSound_; }
    void setDeltaSound(float distance) { deltaSound_ = distance; }
    /// The share of the breadth that stays free beside an item.
    float getPercBordo() const { return percBordo_; }
    void setPercBordo(float share) { percBordo_ = share; }
    /// The gap between two items.
    float getDistanza() const { return distanza_; }
    void setDistanza(float gap) { distanza_ = gap; }

protected:
    static constexpr float USUAL_BORDER = 0.3f;
    static constexpr int ITEM_Z = 10;

    bool isVertical() const { return getDirection() == Direction::Vertical; }
    bool isHorizontal() const { return getDirection() == Direction::Horizontal; }
    bool hasOneAxis() const { return isVertical() || isHorizontal(); }
    float along(Vec2 vector) const { return isHorizontal() ? vector.x : vector.y; }
    float across(Vec2 vector) const { return isHorizontal() ? vector.y : vector.x; }
    Vec2 fromAxes(float along, float across) const {
        return isHorizontal() ? Vec2(along, across) : Vec2(across, along);
    }
    float lengthOf(const Node* item) const { return along(item->getBoundingBox().size.toVec2()); }
    float usualGap(Size room) const;
    void setContentLength(float length);

    void followTouch(const Touch& touch);
    bool goesAcross(Vec2 move) const { return isHorizontal() ? checkAngleH(move) : isVertical() && checkAngleV(move); }
    /// The finger is still near enough to where it came down on the selected item for a hold.
    bool fingerRests() const;
    void dropSelection();
    virtual bool mayTick() const { return enableSound_; }

    Vec2 currentPoint_{0, 0};
    /// Where the finger was when it last scrolled the list.
    Vec2 lastPoint_{0, 0};
    Vec2 startPoint_{0, 0};
    bool held_ = false;
    bool touchExit_ = false;
    WeakPtr<KORVO_TouchObject> selectedItem_;
    Selector pressSelector_, holdSelector_, releaseSelector_, dragoutSelector_;

    /// Where the next item goes while loading, and the content's length afterwards.
    float cursor_ = 0;
    float percBordo_ = NOT_SET;
    float distanza_ = NOT_SET;
    float deltaSound_ = NOT_SET;

private:
    int currentObject_ = -1;
    bool enableSound_ = false;
    int lastOffset_ = 0;
    int scrolled_ = 0;
};
