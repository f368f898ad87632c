#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"
#include "game/child/CharacterNode.h"

/// A scrolling strip of touchable pictures: the bedroom's wardrobe, and the park's things to throw. It ticks as it
/// scrolls, and notices a finger that leaves across its direction, so that the page can start a drag.
/// The page places it at its rectangle's corner.
class ScrollViewLayer : public ScrollView, public ScrollViewDelegate {
public:
    /// For `deltaSound`, `percBordo` and `distanza`: the strip works out a value of its own.
    static constexpr float NOT_SET = -1;

    /// Empty, vertical and silent.
    static ScrollViewLayer* create(const Rect& rect) { return makeAndInit<ScrollViewLayer>(rect); }
    /// The wardrobe of `child`, or of the game's current child when that is null.
    static ScrollViewLayer* create(modelPackConfig* config, const Rect& rect, CharacterNode* child) {
        return makeAndInit<ScrollViewLayer>(config, rect, child);
    }
    bool init(const Rect& rect);
    bool init(modelPackConfig* config, const Rect& rect, CharacterNode* child);
    using ScrollView::init;
    ~ScrollViewLayer() override;

    /// Both replace the items, which run from the bottom or from the left. Set the direction first.
    void loadObjects(const std::vector<KORVO_TouchObject*>& items);
    /// The garments that fit the child.
    void loadAllCategories();

    // Each takes a target and a member function, or any callable, and is called with the item.
    void setSelectorPress(auto... callback) { pressSelector_ = Selector(callback...); }
    /// The item has been held without scrolling.
    void setSelectorHold(auto... callback) { holdSelector_ = Selector(callback...); }
    /// The item has been released inside itself, and the finger has not left the strip.
    void setSelectorRelease(auto... callback) { releaseSelector_ = Selector(callback...); }
    /// Only kept: a page learns of a drag from `getTouchExit`.
    void setSelectorDragout(auto... callback) { dragoutSelector_ = Selector(callback...); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void scrollViewDidScroll(ScrollView*) override;

    /// The finger that is down has left across the strip's direction.
    bool getTouchExit() const { return touchExit_; }
    void setTouchExit(bool exited) { touchExit_ = exited; }
    /// The id of the item that the finger came down on; -1 for none.
    int getCurrentObject() const { return currentObject_; }
    void setCurrentObject(int id) { currentObject_ = id; }
    int getCurrentCategory() const { return currentCategory_; }
    void setCurrentCategory(int id) { currentCategory_ = id; }
    /// The strip's place in the window.
    Rect getScrollRect() const { return scrollRect_; }
    void setScrollRect(const Rect& rect) { scrollRect_ = rect; }
    CharacterNode* getCharacter() const { return character_; }
    void setCharacter(CharacterNode* child) { character_ = child; }
    /// A garment's back picture follows its front.
    std::vector<KORVO_TouchObject*> getImages() const { return {images_.begin(), images_.end()}; }
    void setImages(const std::vector<KORVO_TouchObject*>& items) { images_.assign(items.begin(), items.end()); }
    bool getEnableSound() const { return enableSound_; }
    void setEnableSound(bool enabled) { enableSound_ = enabled; }
    /// How far the strip scrolls between two ticks.
    float getDeltaSound() const { return deltaSound_; }
    void setDeltaSound(float distance) { deltaSound_ = distance; }
    /// The share of the strip's breadth that stays free beside an item.
    float getPercBordo() const { return percBordo_; }
    void setPercBordo(float share) { percBordo_ = share; }
    /// The gap between two items.
    float getDistanza() const { return distanza_; }
    void setDistanza(float gap) { distanza_ = gap; }

private:
    bool isVertical() const { return getDirection() == Direction::Vertical; }
    bool isHorizontal() const { return getDirection() == Direction::Horizontal; }
    float along(Vec2 vector) const { return isHorizontal() ? vector.x : vector.y; }
    float across(Vec2 vector) const { return isHorizontal() ? vector.y : vector.x; }
    Vec2 fromAxes(float along, float across) const {
        return isHorizontal() ? Vec2(along, across) : Vec2(across, along);
    }
    float lengthOf(const Node* item) const { return along(item->getBoundingBox().size.toVec2()); }

    void beginLoading();
    void finishLoading();
    bool fitsChild(const configObject& garment) const;
    void addGarment(const configObject& garment, int number);
    void adopt(KORVO_TouchObject* item, int depth);
    void layOut(KORVO_TouchObject* item);
    float usualGap() const;

    void itemPressed(Ref* item);
    void itemHeld(Ref* item);
    void itemReleased(Ref* item);
    bool leavesSideways(Vec2 move) const;
    void forgetTouch();

    Vec2 currentPoint_{0, 0};
    Vec2 lastPoint_{0, 0};
    Vec2 startPoint_{0, 0};
    int finger_ = KORVO_TouchObject::NO_TOUCH;
    bool held_ = false;
    bool touchExit_ = false;
    WeakPtr<KORVO_TouchObject> selectedItem_;
    int currentObject_ = -1;
    int currentCategory_ = -1;
    Selector pressSelector_, holdSelector_, releaseSelector_, dragoutSelector_;

    modelPackConfig* config_ = nullptr;
    RefPtr<CharacterNode> character_;
    std::vector<RefPtr<KORVO_TouchObject>> images_;
    Rect scrollRect_;
    float cursor_ = 0;
    float percBordo_ = NOT_SET;
    float distanza_ = NOT_SET;

    bool enableSound_ = false;
    float deltaSound_ = NOT_SET;
    int lastOffset_ = 0;
    int scrolled_ = 0;
};
