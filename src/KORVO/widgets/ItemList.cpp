/*
 * Follows a finger over a scrolling list and ticks as the content moves. The press has to store
 * its item before `followTouch` takes the item's id, and a release is passed on only while that
 * selection stands and the touch has not been given up. Distance towards a tick is counted only in
 * lists with one axis.
 */
#include "KORVO/widgets/ItemList.h"

#include "KORVO/widgets/Sound.h"

namespace {

constexpr float LEAST_MOVE = 3;
/// A move within this many degrees of straight across the list goes across it.
constexpr float CROSSING_ANGLE = 30;

}  // namespace

// A move of (3, 10) lies 17 degrees from upright and crosses a horizontal list; (10, 10) lies 45
// degrees off and does not.
bool ItemList::checkAngleH(Vec2 move) {
    const float fromUpright = glm::degrees(std::atan2(std::abs(move.x), std::abs(move.y)));
    return glm::length(move) >= LEAST_MOVE && fromUpright < CROSSING_ANGLE;
}

float ItemList::usualGap(Size room) const {
    return hasOneAxis() ? 0.04 * along(room.toVec2()) : 0.065 * std::max(room.width, room.height);
}

void ItemList::setContentLength(float length) {
    const Vec2 content = fromAxes(length, across(getContainer()->getContentSize().toVec2()));
    setContentSize({content.x, content.y});
}

void ItemList::pressedButton(Ref* item) {
    selectedItem_ = static_cast<KORVO_TouchObject*>(item);
    pressSelector_(item);
}

void ItemList::releaseButton(Ref* item) {
    if (!touchExit_ && selectedItem_) releaseSelector_(item);
}

void ItemList::followTouch(const Touch& touch) {
    touchExit_ = held_ = false;
    startPoint_ = lastPoint_ = currentPoint_ = touch.location;
    if (selectedItem_) currentObject_ = selectedItem_->getIdObject();
}

// With one axis an item must be selected, since half its length is the leeway: 50 points for an
// item 100 long.
bool ItemList::fingerRests() const {
    const float leeway = hasOneAxis() ? lengthOf(selectedItem_) / 2 : LEAST_MOVE;
    return glm::distance(currentPoint_, startPoint_) <= leeway;
}

void ItemList::dropSelection() {
    selectedItem_ = nullptr;
    currentObject_ = -1;
}

void ItemList::scrollViewDidScroll(ScrollView*) {
    if (hasOneAxis()) {
        const float offset = along(getContentOffset());
        scrolled_ += static_cast<int>(std::abs(offset - lastOffset_));
        lastOffset_ = static_cast<int>(offset);
    }
    // Distance keeps adding up while ticks are off, so the first scroll after they come back may
    // tick at once.
    if (scrolled_ <= deltaSound_ || !mayTick()) return;
    playSound("pong.mp3");
    scrolled_ = 0;
}
