/*
 * Lays the banner buttons out as a ring, `objects_`, and keeps a window of five neighbours on it,
 * `placeHolders_`, that steps one place at a time. The timer, a flick and the end of a drag all
 * take a button's distance from the middle, step the window until that button is the current one,
 * and glide all five by that distance. A dragging finger moves the buttons directly, and `update`
 * steps the window when the current one's middle leaves the layer. A touch stops the timer and its
 * end starts it again, so the two handlers must stay paired.
 */
#include "KORVO/panels/KORVO_Store_LoopScroll.h"

#include <climits>

#include "KORVO/panels/StoreButtons.h"
#include "KORVO/widgets/KORVO_KidsControlButton2.h"
#include "KORVO/widgets/Layout.h"

namespace {

constexpr int PLACES = 5;
constexpr float BANNER_HEIGHT = 0.88f;
// A banner spans from 0.98 down to 0.10 of the layer's height, and its caption hangs in the tenth
// below.
constexpr float BANNER_TOP = 0.98f;
/// Between two banners, in layer widths.
constexpr float GAP = 0.025f;
constexpr float CAPTION_SIZE = 0.075f;
constexpr size_t CAPTION_KEPT = 52, CAPTION_LONGEST = 55;
constexpr float FIRST_WAIT = 3, AUTO_WAIT = 4;
constexpr float AUTO_SECONDS = 0.65f, SNAP_SECONDS = 0.2f;
/// In layer widths.
constexpr float TAP_LEEWAY = 0.1f;
constexpr int CAPTION_TAG = 5120;
/// A caption fades out over this share of its half width before it reaches the layer's edge.
constexpr float CAPTION_FADE = 0.25f;

}  // namespace

KORVO_Store_LoopScroll* KORVO_Store_LoopScroll::create(const Rect& rect, const KORVO_Store_Config& config,
                                                       bool isDefaultList) {
    return makeAndInit<KORVO_Store_LoopScroll>(rect, config, isDefaultList);
}

bool KORVO_Store_LoopScroll::init(const Rect& rect, const KORVO_Store_Config& config, bool isDefaultList) {
    if (!Layer::init()) return false;
    // Must be set before the buttons are made, since they are scaled by it.
    size_ = rect.size;
    setContentSize(size_);
    setAnchorPoint({0, 0});
    if (!makeButtons(config, isDefaultList)) return false;
    setupPlaceHolder();

    touches_ = TouchListener::forwardingTo(this);
    dispatcher().add(touches_, this);
    // A single banner gets no timer, swipe recogniser or updates, and `onTouchBegan` refuses its
    // touches.
    if (!moves()) return true;
    waitForAutoMove();
    addChild(SwipeRecogniser::create(Swipe::Right | Swipe::Left, [carousel = WeakPtr(this)](const Swipe& swipe) {
        if (carousel) carousel->didSwipe(swipe);
    }));
    scheduleUpdate();
    return true;
}

/// One button for each banner whose picture loads, and then copies, whole list after whole list, until five different
/// buttons can be on show.
bool KORVO_Store_LoopScroll::makeButtons(const KORVO_Store_Config& config, bool isDefaultList) {
    std::vector<const Banner*> shown;
    for (const Banner& banner : config.banners) {
        if (makeButton(banner, isDefaultList)) shown.push_back(&banner);
    }
    // Counted before the copies are added, so `moves` goes by different banners: three give six
    // buttons but a count of three, and one gives five buttons but stands still.
    bannerCount_ = static_cast<int>(shown.size());
    while (!shown.empty() && objects_.size() < PLACES) {
        for (const Banner* banner : shown) {
            // Skipping a copy that fails could keep this loop running for ever, as the list would
            // not grow.
            if (!makeButton(*banner, isDefaultList)) return false;
        }
    }
    return !objects_.empty();
}

KORVO_KidsControlButton2* KORVO_Store_LoopScroll::makeButton(const Banner& banner, bool isDefaultList) {
    KORVO_KidsControlButton2* button = storeButtons::make(banner, isDefaultList);
    if (!button) return nullptr;
    button->setNotPassThrough(false);
    button->setSelectorPressed(this, &KORVO_Store_LoopScroll::pressedButton, true);
    button->setAnchorPoint({0.5f, 1});
    scaleToHeight(button, BANNER_HEIGHT * size_.height);
    button->setVisible(false);

    const std::string title = storeButtons::shortened(banner.getDataTitle(), CAPTION_KEPT, CAPTION_LONGEST);
    auto* caption = KORVO_LabelTTF::create(title, FONT_TREBUCHET, CAPTION_SIZE * size_.height, true);
    caption->setColor(BLACK);
    caption->setAnchorPoint({0.5f, 1});
    caption->setPosition({button->getContentSize().width / 2, 0});
    // The caption inherits the button's scale. The inverse cancels it, so that the font size is in
    // layer heights under pictures of whatever size.
    caption->setScale(1 / button->getScale());
    button->addChild(caption, 0, CAPTION_TAG);
    storeButtons::fitCaption(caption, button->getContentSize().width);

    addChild(button);
    objects_.push_back(button);
    return button;
}

float KORVO_Store_LoopScroll::gap() const {
    return GAP * size_.width;
}

void KORVO_Store_LoopScroll::show(int position, KORVO_KidsControlButton2* button, float x) {
    placeHolders_[position + 2] = button;
    button->setPosition({x, BANNER_TOP * size_.height});
    button->setVisible(true);
}

void KORVO_Store_LoopScroll::setupPlaceHolder() {
    currentObjectIndex_ = 0;
    const int count = static_cast<int>(objects_.size());
    for (const auto& button : objects_) button->setVisible(false);
    // Adding the count keeps the index from going negative: with six buttons the positions take
    // buttons 4, 5, 0, 1 and 2.
    for (int position = -2; position <= 2; ++position)
        placeHolders_[position + 2] = objects_[(position + count) % count];

    const auto width = [](const Node* button) { return button->getBoundingBox().size.width; };
    show(0, placeHolder(0), size_.width / 2);
    if (!moves()) return;
    // Works outwards on either side, because a button is placed from its inner neighbour: half of
    // both widths plus the gap. Widths of 400 and 300 with a gap of 25 put the middles 375 apart.
    for (const int side : {1, -1}) {
        for (int position = side; std::abs(position) <= 2; position += side) {
            const Node* inner = placeHolder(position - side);
            const float x = inner->getPositionX() + side * ((width(inner) + width(placeHolder(position))) / 2 + gap());
            show(position, placeHolder(position), x);
        }
    }
    fadeCaptions();
}

void KORVO_Store_LoopScroll::incrementCurrentObjectIndex() {
    const int count = static_cast<int>(objects_.size());
    currentObjectIndex_ = (currentObjectIndex_ + 1) % count;
    // Hidden first, since the shift drops the pointer to it. After the shift the old +2 is at +1,
    // and the new button is set against its present edge, which also holds in the middle of a
    // drag.
    placeHolder(-2)->setVisible(false);
    std::shift_left(placeHolders_.begin(), placeHolders_.end(), 1);
    KORVO_KidsControlButton2* next = objects_[(currentObjectIndex_ + 2) % count];
    const Rect inner = placeHolder(1)->getBoundingBox();
    show(2, next, inner.maxX() + gap() + next->getBoundingBox().size.width / 2);
}

void KORVO_Store_LoopScroll::decrementCurrentObjectIndex() {
    const int count = static_cast<int>(objects_.size());
    // The count is added first so that the remainder is not negative: of six buttons, 0 steps back
    // to 5, and position -2 then takes button 3.
    currentObjectIndex_ = (currentObjectIndex_ + count - 1) % count;
    placeHolder(2)->setVisible(false);
    std::shift_right(placeHolders_.begin(), placeHolders_.end(), 1);
    KORVO_KidsControlButton2* next = objects_[(currentObjectIndex_ + count - 2) % count];
    const Rect inner = placeHolder(-1)->getBoundingBox();
    show(-2, next, inner.minX() - gap() - next->getBoundingBox().size.width / 2);
}

void KORVO_Store_LoopScroll::movePlaceHolders(float dx, float duration) {
    for (KORVO_KidsControlButton2* button : placeHolders_) {
        // The moves are relative, so an earlier glide still running would add to the new one and
        // the banner would miss the middle.
        button->stopActionByTag(MOVE_TAG);
        button->runAction(easeSineInOut(moveBy(duration, {dx, 0})), MOVE_TAG);
    }
}

float KORVO_Store_LoopScroll::distanceToMiddle(const Node* button) const {
    return size_.width / 2 - button->getBoundingBox().midX();
}

void KORVO_Store_LoopScroll::animatePlaceHolders() {
    // Measured before the step, because afterwards position 1 belongs to the following banner. The
    // button that joins at +2 glides along and keeps its gap.
    const float dx = distanceToMiddle(placeHolder(1));
    incrementCurrentObjectIndex();
    movePlaceHolders(dx, AUTO_SECONDS);
}

void KORVO_Store_LoopScroll::centerPlaceHolders() {
    int nearest = 0;
    int shortest = INT_MAX;
    for (int position = -2; position <= 2; ++position) {
        // Compared in whole units. Of two equal distances the first wins, which is the one further
        // left.
        const int distance = static_cast<int>(std::abs(distanceToMiddle(placeHolder(position))));
        if (distance < shortest) std::tie(nearest, shortest) = std::pair(position, distance);
    }
    // The five on show are the current button's neighbours, so the target's position is the number of steps to it.
    KORVO_KidsControlButton2* target = placeHolder(nearest);
    for (int step = 0; step < std::abs(nearest); ++step)
        nearest > 0 ? incrementCurrentObjectIndex() : decrementCurrentObjectIndex();
    movePlaceHolders(distanceToMiddle(target), SNAP_SECONDS);
}

void KORVO_Store_LoopScroll::waitForAutoMove() {
    // The first move starts seven seconds from here, three in this wait and four in
    // `startAutoMove`. Both use the same tag, so a touch during this wait cancels it too.
    runAction(sequence(delay(FIRST_WAIT), call(this, &KORVO_Store_LoopScroll::startAutoMove)), AUTO_MOVE_TAG);
}

void KORVO_Store_LoopScroll::startAutoMove() {
    stopActionByTag(AUTO_MOVE_TAG);
    // The call only starts the glide, so a banner sets off every four seconds and rests for about
    // 3.35 of them.
    runAction(forever(sequence(delay(AUTO_WAIT), call(this, &KORVO_Store_LoopScroll::animatePlaceHolders))),
              AUTO_MOVE_TAG);
}

void KORVO_Store_LoopScroll::stopAutoMove() {
    if (hasAction(AUTO_MOVE_TAG)) return stopActionByTag(AUTO_MOVE_TAG);
    for (KORVO_KidsControlButton2* button : placeHolders_) {
        if (button->hasAction(MOVE_TAG)) return button->stopActionByTag(MOVE_TAG);
    }
}

void KORVO_Store_LoopScroll::pressedButton(Ref* item) {
    pressed_ = static_cast<KORVO_TouchObject*>(item);
}

void KORVO_Store_LoopScroll::didSwipe(const Swipe& swipe) {
    if (!moves()) return;
    const bool left = swipe.direction == Swipe::Left;
    // A flick to the left brings in the right neighbour. Its distance is taken before the step
    // renumbers the positions.
    const float dx = distanceToMiddle(placeHolder(left ? 1 : -1));
    left ? incrementCurrentObjectIndex() : decrementCurrentObjectIndex();
    swiped_ = true;
    // A flick is no tap, however short.
    cancelPress();
    movePlaceHolders(dx, SNAP_SECONDS);
}

bool KORVO_Store_LoopScroll::onTouchBegan(const Touch& touch) {
    // One finger at a time: a second is refused until the first is lifted, and the other handlers
    // go by the id kept here.
    if (touching_ || !moves() || !Rect({0, 0}, size_).contains(convertToNodeSpace(touch.location))) return false;
    touching_ = true;
    touchId_ = touch.id;
    touchStart_ = touch.location;
    swiped_ = false;
    stopAutoMove();
    return true;
}

void KORVO_Store_LoopScroll::onTouchMoved(const Touch& touch) {
    if (touch.id != touchId_ || swiped_) return;
    // In a layer 1000 wide, a finger more than 100 from its start gives up the tap, and coming
    // back does not restore it. A shorter drag moves the banners and can still be a tap.
    if (std::abs(touch.location.x - touchStart_.x) > TAP_LEEWAY * size_.width) cancelPress();
    for (KORVO_KidsControlButton2* button : placeHolders_)
        button->setPositionX(button->getPositionX() + touch.delta().x);
}

void KORVO_Store_LoopScroll::onTouchEnded(const Touch& touch) {
    if (touch.id != touchId_) return;
    touching_ = false;
    touchId_ = -1;
    pressed_ = nullptr;
    // After a flick the glide to the chosen banner has already been started, and centring would
    // replace it.
    if (!swiped_) centerPlaceHolders();
    startAutoMove();
}

void KORVO_Store_LoopScroll::update(float) {
    fadeCaptions();
    // After a flick the banners glide on their own.
    if (!touching_ || swiped_) return;
    // With a width of 1000 and the current middle at 1010, the left neighbour becomes current and
    // a new button joins on the left. Without this a long drag would run out of banners.
    const float middle = placeHolder(0)->getBoundingBox().midX();
    if (middle > size_.width) decrementCurrentObjectIndex();
    if (middle < 0) incrementCurrentObjectIndex();
}

/// So that no caption is ever cut by the edge of the window.
void KORVO_Store_LoopScroll::fadeCaptions() {
    for (KORVO_KidsControlButton2* button : placeHolders_) {
        Node* caption = button->getChildByTag(CAPTION_TAG);
        if (!caption) continue;
        // The caption's box is in the button's units, and the scale turns it into layer units.
        const float half = caption->getBoundingBox().size.width * button->getScale() / 2;
        // The room from the caption's outer end to the layer's edge. With a width of 1000, a half
        // caption of 200 and a button 275 off the middle it is 25, half of the fading distance of
        // 50, so the opacity is 127. Past the edge it is negative and clamps to 0.
        const float room = size_.width / 2 - std::abs(distanceToMiddle(button)) - half;
        caption->setOpacity(static_cast<uint8_t>(255 * std::clamp(room / (CAPTION_FADE * half), 0.0f, 1.0f)));
    }
}

/// The banner under the finger is let go, so that lifting the finger neither opens its link nor asks the gate.
void KORVO_Store_LoopScroll::cancelPress() {
    if (!pressed_) return;
    pressed_->setIsPressed(false);
    pressed_->disablePropagateEvent(this);
    pressed_ = nullptr;
}
