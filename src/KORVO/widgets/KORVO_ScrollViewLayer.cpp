/*
 * Lays out items one after another in a scroll view and decides whether a touch chooses an item or
 * scrolls the list. `loadObjects` lets `cursor_` run along the list while `adopt` wires, scales
 * and places each item; the final cursor gives the content length and offset. During a touch
 * `selectedItem_` is the candidate, and `touchExit_` means that the list no longer follows the
 * finger. `forgetTouch` brings this state back to rest.
 */
#include "KORVO/widgets/KORVO_ScrollViewLayer.h"

#include "KORVO/widgets/KORVO_KidsControlButton2.h"

namespace {

/// A press becomes a scroll once the finger has moved this share of the list's length.
constexpr double SCROLL_THRESHOLD = 0.02;

}  // namespace

KORVO_ScrollViewLayer* KORVO_ScrollViewLayer::create(const Rect& rect, Direction direction) {
    return makeAndInit<KORVO_ScrollViewLayer>(rect, direction);
}

bool KORVO_ScrollViewLayer::init(const Rect& rect, Direction direction) {
    if (!initWithViewSize(rect.size)) return false;
    setDirection(direction);
    setDelegate(this);
    touchExit_ = true;
    return true;
}

void KORVO_ScrollViewLayer::setPrioScroll(int priority) {
    // Zero leaves both the priority and the swallowing as they are.
    if (priority == 0) return;
    setSwallowTouches(true);
    setTouchPriority(priority);
}

void KORVO_ScrollViewLayer::loadObjects(const std::vector<KORVO_ScrollTouchObject*>& objects) {
    resetScroll();
    cleanScroll();
    // Needed before the items are placed, since `centraImmagine` adds the gap after each.
    impostaDistanza();
    const float endSpace = hasOneAxis() ? margin_ * length() : 0;
    cursor_ = endSpace;
    for (KORVO_ScrollTouchObject* object : objects) {
        if (object) adopt(object);
    }
    // A list without items keeps its former content size and offset.
    if (images_.empty()) return;

    // Takes off the gap after the last item and adds the space at the end. With end spaces of 50,
    // gaps of 20 and three items of 200, the cursor goes 50, 270, 490, 710 and ends at 740.
    cursor_ += endSpace - distanza_;
    aggiornaContentSize(cursor_);
    impostaOffset();
    impostaDeltaSound();
}

void KORVO_ScrollViewLayer::adopt(KORVO_ScrollTouchObject* object) {
    object->setSelectorPressed(this, &KORVO_ScrollViewLayer::pressedButton);
    object->setSelectorHold(this, &KORVO_ScrollViewLayer::holdButton);
    object->setSelectorRelease(this, &KORVO_ScrollViewLayer::releaseButton);
    // Scaling comes first, because the centring measures the scaled item.
    scalaImmagine(object);
    centraImmagine(object);
    addChild(object, ITEM_Z);
    images_.push_back(object);
    if (object->getKidsControlEnabled()) addGate(object);
}

void KORVO_ScrollViewLayer::addGate(KORVO_ScrollTouchObject* object) {
    auto* gate = KORVO_KidsControlButton2::create("empty.png");
    gate->setAnchorPoint({0, 0});
    gate->setContentSize(object->getContentSize());
    // Lets the touch through to the item, which still has its press and hold selectors.
    gate->setNotPassThrough(false);
    gate->setSelectorKids(this, &KORVO_ScrollViewLayer::releaseKidsControlButton);
    object->addChild(gate, 0, GATE_TAG);
    // The item's own release is silent from now on, so lifting the finger chooses it only through
    // the gate.
    object->setSelectorRelease(nullptr);
}

void KORVO_ScrollViewLayer::resetScroll() {
    selectedItem_ = nullptr;
    cursor_ = 0;
}

void KORVO_ScrollViewLayer::cleanScroll() {
    // `images_` is already empty when the first item is removed, so nothing called meanwhile finds
    // a list half gone.
    for (const auto& object : std::exchange(images_, {})) {
        if (object) object->removeFromParent();
    }
}

void KORVO_ScrollViewLayer::impostaDistanza() {
    if (distanza_ == NOT_SET) distanza_ = usualGap(getViewSize());
}

void KORVO_ScrollViewLayer::scalaImmagine(KORVO_ScrollTouchObject* object) {
    if (percBordo_ == NOT_SET) percBordo_ = USUAL_BORDER;
    if (!hasOneAxis()) return;
    // Fills the breadth less the border: with a breadth of 400, a border of 0.1 and an item 300
    // across, the scale is 360 / 300 = 1.2.
    object->setScale((1 - percBordo_) * breadth() / across(object->getCascadeBoundingBox().size.toVec2()));

    const auto shrinkTo = [&](float limit) {
        if (lengthOf(object) > limit) object->setScale(object->getScale() * limit / lengthOf(object));
    };
    // With `numeroOggetti_` at 4 and a view 1000 long, an item longer than 250 shrinks to 250.
    // Shorter ones are not enlarged.
    if (numeroOggetti_ >= 1) shrinkTo(length() / numeroOggetti_);
    if (isVertical() && percObjMaxHeight_ > 0) shrinkTo(breadth() * percObjMaxHeight_);
}

void KORVO_ScrollViewLayer::centraImmagine(KORVO_ScrollTouchObject* object) {
    const Rect whole = object->getCascadeBoundingBox();
    // Moves the anchor to the middle of the item with its children, as measured from an item at
    // the origin. If a picture 100 wide reaches from -50 to 50 and a child extends that to 90, the
    // centre is 20 and the anchor goes from 0.5 to 0.7.
    object->setAnchorPoint(object->getAnchorPoint() + whole.centre() / object->getBoundingBox().size.toVec2());
    if (!hasOneAxis()) return;
    const float extent = along(whole.size.toVec2());
    object->setPosition(fromAxes(cursor_ + extent / 2, breadth() / 2));
    cursor_ += extent + distanza_;
}

void KORVO_ScrollViewLayer::aggiornaContentSize(float length) {
    if (hasOneAxis()) setContentLength(length);
}

void KORVO_ScrollViewLayer::impostaOffset() {
    // Shows the top of the list first, as y grows upwards: a view of 600 and a content of 740 give
    // -140.
    if (isVertical()) setContentOffset({0, length() - cursor_});
    if (isHorizontal()) setContentOffset({0, getContentOffset().y});
}

void KORVO_ScrollViewLayer::impostaDeltaSound() {
    if (deltaSound_ != NOT_SET || images_.empty() || !images_.front() || !hasOneAxis()) return;
    deltaSound_ = lengthOf(images_.front()) + distanza_;
}

void KORVO_ScrollViewLayer::selectObject(size_t index) {
    if (index >= images_.size() || !images_[index]) return;
    // Holds the item in case a handler reloads the list between the two calls.
    const RefPtr<KORVO_ScrollTouchObject> object = images_[index];
    touchExit_ = false;
    pressedButton(object);
    releaseButton(object);
    touchExit_ = true;
}

void KORVO_ScrollViewLayer::holdButton(Ref* item) {
    if (touchExit_ || !selectedItem_) return;
    if (!fingerRests()) return dropSelection();
    if (!holdSelector_) return;
    // Set before the selector runs; from here on `onTouchMoved` no longer scrolls.
    held_ = true;
    holdSelector_(item);
}

bool KORVO_ScrollViewLayer::onTouchBegan(const Touch& touch) {
    if (ignores(touch)) return false;
    if (!Rect({0, 0}, getViewSize()).contains(convertToNodeSpace(touch.location))) {
        // An item that has scrolled out of sight still hears presses.
        disarmGate();
        forgetTouch();
        return false;
    }
    if (!ScrollView::onTouchBegan(touch)) return false;
    followTouch(touch);
    return true;
}

void KORVO_ScrollViewLayer::onTouchMoved(const Touch& touch) {
    if (ignores(touch)) return;
    // Comes before the next check, so that a drag is noted even when the list has stopped
    // following. In a view 1000 long it takes more than 20.
    if (glm::distance(touch.location, startPoint_) > SCROLL_THRESHOLD * length()) dragged_ = true;
    if (touchExit_ || held_) return;
    currentPoint_ = touch.location;
    if ((directionLock_ || dragoutSelector_) && goesAcross(currentPoint_ - lastPoint_)) {
        // A move across the list ends the scrolling for the rest of this touch.
        touchExit_ = true;
        disarmGate();
    } else if (selectedItem_ && hasOneAxis() &&
               std::abs(along(currentPoint_ - startPoint_)) > SCROLL_THRESHOLD * length()) {
        // The gate is found through `selectedItem_`, so it is disarmed before the selection is
        // dropped. Scrolling starts with the next move.
        disarmGate();
        dropSelection();
    } else {
        ScrollView::onTouchMoved(touch);
        lastPoint_ = currentPoint_;
    }
}

void KORVO_ScrollViewLayer::onTouchEnded(const Touch& touch) {
    if (ignores(touch)) return;
    ScrollView::onTouchEnded(touch);
    forgetTouch();
}

void KORVO_ScrollViewLayer::onTouchCancelled(const Touch& touch) {
    if (ignores(touch)) return;
    ScrollView::onTouchCancelled(touch);
    forgetTouch();
    // Puts the content back to x = 0 and keeps how far it was scrolled.
    if (isVertical()) setContentOffset({0, getContentOffset().y});
}

/// Lifting the finger from the selected item then asks no question.
void KORVO_ScrollViewLayer::disarmGate() {
    // An item without a gate gives null here, and nothing happens.
    auto* gate = selectedItem_ ? dynamic_cast<KORVO_TouchObject*>(selectedItem_->getChildByTag(GATE_TAG)) : nullptr;
    if (gate) gate->disablePropagateEvent(this);
}

void KORVO_ScrollViewLayer::forgetTouch() {
    dragged_ = false;
    touchExit_ = true;
    dropSelection();
}
