/*
 * Fills a scrolling strip with items and sorts out what a finger on it wants. Loading goes through
 * beginLoading(), then layOut() and adopt() for the items, then finishLoading(); cursor_ carries
 * the next free place along the strip from one to the next. A touch scrolls until it goes across
 * the strip (touchExit_) or an item is held (held_), and forgetTouch() makes the strip ready for
 * the next one.
 */
#include "game/common/ScrollViewLayer.h"

#include <algorithm>

#include "game/common/GameManager.h"

namespace {

constexpr char GARMENT_SHEET[] = "Splotchly_Vestiti.plist";
/// Of the garment categories in the catalogue.
constexpr int WARDROBE_POSITIONS[] = {4, 5, 6};

/// An item hears a touch first, so that the strip knows which one the finger is on.
enum TouchPriority { IconPriority = 1, StripPriority = 2 };
// Leaves a layer on either side of the front picture, for a back picture that belongs behind or
// before it.
enum Depth { BehindItem = 9, ItemDepth = 10, BeforeItem = 11 };

/// Null for a garment whose icon is missing, which the wardrobe then leaves out.
KORVO_TouchObject* createIcon(const std::string& frame, int idObject, int number) {
    auto* icon = KORVO_TouchObject::createWithSpriteFrame(spriteFrames().getOrNull(frame));
    if (!icon) return nullptr;
    icon->setPriorityTouch(IconPriority);
    icon->setNotPassThrough(false);
    icon->setIdObject(idObject);
    icon->setTag(number);
    return icon;
}

}  // namespace

bool ScrollViewLayer::init(const Rect& rect) {
    if (!initWithViewSize(rect.size)) return false;
    setSwallowTouches(true);
    setTouchPriority(StripPriority);
    setDirection(Direction::Vertical);
    setDelegate(this);
    scrollRect_ = rect;
    return true;
}

bool ScrollViewLayer::init(modelPackConfig* config, const Rect& rect, CharacterNode* child) {
    if (!init(rect)) return false;
    setEnableSound(true);
    config_ = config;
    // Has to be set before loading, which picks garments by the child. Null is allowed and
    // replaced there.
    character_ = child;
    loadAllCategories();
    return true;
}

ScrollViewLayer::~ScrollViewLayer() {
    spriteFrames().removeSheet(GARMENT_SHEET);
}

void ScrollViewLayer::loadObjects(const std::vector<KORVO_TouchObject*>& items) {
    beginLoading();
    for (KORVO_TouchObject* item : items) {
        if (!item) continue;
        layOut(item);
        adopt(item, ItemDepth);
    }
    finishLoading();
}

void ScrollViewLayer::loadAllCategories() {
    if (!character_) character_ = GameManager::sharedInstance()->getCurrentCharacterNode();
    beginLoading();
    spriteFrames().addSheet(GARMENT_SHEET);
    for (const int position : WARDROBE_POSITIONS) {
        // Without a catalogue or a child each place is skipped, and the strip ends up empty but
        // properly finished.
        const configCategory* category = config_ && character_ ? config_->getCategoryByIndex(position) : nullptr;
        // A damaged catalogue may have lost garment categories, and then the places hold others.
        if (!category || category->type != configCategory::Dress) continue;
        int number = 0;
        for (const auto& [order, garment] : category->getOrderedMap()) {
            // Garments that don't fit are counted too, so the tag is the place in the whole
            // category. If only the first and third fit, their tags are 1 and 3.
            ++number;
            if (fitsChild(*garment)) addGarment(*garment, number);
        }
    }
    finishLoading();
}

void ScrollViewLayer::beginLoading() {
    // The selected item may be one of those removed below.
    selectedItem_ = nullptr;
    for (const auto& item : images_) item->removeFromParent();
    images_.clear();
    cursor_ = 0.1f * along(stage().windowSize().toVec2());
}

void ScrollViewLayer::finishLoading() {
    // Brings the end of the content level with the strip's top: 600 of strip and 1500 of content
    // give -900. A vertical strip thus opens at its last items, a horizontal one at its first.
    if (isVertical()) setContentOffset({0, scrollRect_.size.height - cursor_});
    // One tick for each item and its gap, measured on the first item. A distance that is already
    // set stays, and an empty strip leaves it for a later load.
    if (deltaSound_ == NOT_SET && !images_.empty()) deltaSound_ = lengthOf(images_.front()) + distanza_;
}

bool ScrollViewLayer::fitsChild(const configObject& garment) const {
    // An id below 1 means no owner. Otherwise the garment is offered only while its owner is
    // visible on the child.
    const bool ownerIsWorn = garment.idowner < 1 || character_->isVisible(garment.idowner);
    return ownerIsWorn && garment.file1.find(character_->getIsFemale() ? "_F_" : "_M_") != std::string::npos;
}

void ScrollViewLayer::addGarment(const configObject& garment, int number) {
    auto* front = createIcon(garment.file1, garment.id, number);
    // A garment without its front icon is left out whole, even if the back one exists.
    if (!front) return;
    layOut(front);
    adopt(front, ItemDepth);

    auto* back = garment.file2.empty() ? nullptr : createIcon(garment.file2, garment.id, number);
    if (!back) return;
    // Copies the front's place instead of calling layOut(), which would move the cursor on and
    // give the back a place of its own.
    back->setScale(front->getScale());
    back->setPosition(front->getPosition());
    adopt(back, garment.level1 < garment.level2 ? BeforeItem : BehindItem);
}

void ScrollViewLayer::adopt(KORVO_TouchObject* item, int depth) {
    item->setSelectorPressed(this, &ScrollViewLayer::pressedButton);
    item->setSelectorHold(this, &ScrollViewLayer::itemHeld);
    item->setSelectorRelease(this, &ScrollViewLayer::releaseButton);
    addChild(item, depth);
    images_.push_back(item);
}

void ScrollViewLayer::layOut(KORVO_TouchObject* item) {
    const Vec2 strip = scrollRect_.size.toVec2();
    const Vec2 picture = item->getContentSize().toVec2();
    const float margin = percBordo_ == NOT_SET ? USUAL_BORDER : percBordo_;
    // The smaller scale wins, so an item fits between the borders and takes at most a third of the
    // strip's length. In a vertical strip of 200 by 900 with a margin of 0.1, a picture of 100 by
    // 100 could grow by 1.8 across and 3 along, and gets 1.8.
    item->setScale(std::min((1 - margin) * across(strip) / across(picture), along(strip) / 3 / along(picture)));
    if (distanza_ == NOT_SET) distanza_ = usualGap(stage().windowSize());

    item->setAnchorPoint({0.5f, 0.5f});
    // With the cursor at 100, an item 180 long and a gap of 20, the centre lies at 190 and the
    // next item starts at 300.
    item->setPosition(fromAxes(cursor_ + lengthOf(item) / 2, across(strip) / 2));
    cursor_ += lengthOf(item) + distanza_;
    setContentLength(cursor_);
}

void ScrollViewLayer::itemHeld(Ref* item) {
    // Holding counts only for a resting finger that is still on the strip. Once held_ is set,
    // onTouchMoved() stops scrolling under the item.
    if (touchExit_ || !selectedItem_ || !fingerRests()) return;
    held_ = true;
    holdSelector_(item);
}

bool ScrollViewLayer::onTouchBegan(const Touch& touch) {
    // A second finger must not end the drag that the first has begun.
    if (finger_ != KORVO_TouchObject::NO_TOUCH) return false;
    if (!scrollRect_.contains(touch.location)) {
        // An item that has scrolled out of sight still hears presses.
        forgetTouch();
        return false;
    }
    ScrollView::onTouchBegan(touch);
    finger_ = touch.id;
    followTouch(touch);
    return true;
}

void ScrollViewLayer::onTouchMoved(const Touch& touch) {
    if (touchExit_ || held_) return;
    currentPoint_ = touch.location;
    // Judged by the step since the last scrolled point. Once set, the rest of this touch no longer
    // scrolls, even if the finger comes back.
    touchExit_ = goesAcross(currentPoint_ - lastPoint_);
    if (touchExit_) return;
    ScrollView::onTouchMoved(touch);
    lastPoint_ = currentPoint_;
}

void ScrollViewLayer::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    forgetTouch();
}

void ScrollViewLayer::onTouchCancelled(const Touch& touch) {
    ScrollView::onTouchCancelled(touch);
    forgetTouch();
    if (isVertical()) setContentOffset(getContentOffset());
}

void ScrollViewLayer::forgetTouch() {
    // While an id is kept here, onTouchBegan() refuses every touch, so each way a touch can finish
    // has to come through here.
    finger_ = KORVO_TouchObject::NO_TOUCH;
    touchExit_ = false;
    dropSelection();
}
