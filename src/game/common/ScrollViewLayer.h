#pragma once

#include <vector>

#include "KORVO/widgets/ItemList.h"
#include "game/child/CharacterNode.h"

/// A scrolling strip of touchable pictures: the bedroom's wardrobe, and the park's things to throw. It ticks as it
/// scrolls, and notices a finger that leaves across its direction, so that the page can start a drag.
/// The page places it at its rectangle's corner.
class ScrollViewLayer : public ItemList {
public:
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

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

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

private:
    void beginLoading();
    void finishLoading();
    bool fitsChild(const configObject& garment) const;
    void addGarment(const configObject& garment, int number);
    void adopt(KORVO_TouchObject* item, int depth);
    void layOut(KORVO_TouchObject* item);

    void itemHeld(Ref* item);
    void forgetTouch();
    bool mayTick() const override { return getEnableSound() && !images_.empty(); }

    int finger_ = KORVO_TouchObject::NO_TOUCH;
    int currentCategory_ = -1;
    modelPackConfig* config_ = nullptr;
    RefPtr<CharacterNode> character_;
    std::vector<RefPtr<KORVO_TouchObject>> images_;
    Rect scrollRect_;
};
