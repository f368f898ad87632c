/*
 * Leads through the house by a saved step number, which picks the one room that opens, the spot
 * for the hand and the shade to show. A lesson ends when its hotspot is pressed or when its room's
 * key turns up in the store, and advance writes the new step out at once. show draws the step as
 * it stands, so catchUp belongs before it.
 */
#include "game/house/HouseTutorial.h"

#include "KORVO/widgets/KORVO_Button.h"
#include "KORVO/widgets/KORVO_HintManager.h"
#include "KORVO/widgets/Layout.h"
#include "engine/platform/KeyValueStore.h"
#include "game/common/Tutorial.h"

namespace {

struct Lesson {
    GameManager::SceneTypes room;
    /// Where the hand points, as a fraction of the hotspot's height.
    float handHeight;
    bool endsOnPress;
    /// Set by the room; null when a visit does not end the lesson.
    const char* visitedKey;
};

// Keyed by step. Steps 7 to 9 wait for the key of their room; steps 5 and 10 end by a press or by
// the key, whichever comes first.
const std::map<int, Lesson> LESSONS = {
    {2, {GameManager::FaceScene, 0.5f, true, nullptr}},
    {3, {GameManager::BedroomScene, 0.5f, true, nullptr}},
    {4, {GameManager::ParkScene, 0.75f, true, nullptr}},
    {5, {GameManager::BathroomScene, 0.6f, true, tutorial::BATH_KEY}},
    {6, {GameManager::SinkScene, 0.1f, true, nullptr}},
    {7, {GameManager::WashScene, 0.6f, false, tutorial::WASH_KEY}},
    {8, {GameManager::DryScene, 0.5f, false, tutorial::DRY_KEY}},
    {9, {GameManager::IronScene, 0.6f, false, tutorial::IRON_KEY}},
    {10, {GameManager::WarScene, 0.75f, true, tutorial::WAR_KEY}},
};

constexpr Vec2 SHADE_POSITION{387, 436};
constexpr float HAND_WAIT = 0.01f;

const Lesson* lessonAt(int step) {
    return LESSONS.contains(step) ? &LESSONS.at(step) : nullptr;
}

bool wasVisited(const Lesson* lesson) {
    // A null lesson counts as not visited, which ends the loop in catchUp after the last step.
    return lesson && lesson->visitedKey && store().getBool(lesson->visitedKey);
}

Vec2 handPoint(const Lesson& lesson, const HouseTutorial::Targets& targets) {
    // at() throws for a missing room, so the targets have to cover the first step's room as well
    // as the present one.
    const Node* target = targets.at(lesson.room);
    // The targets have different parents, so the point goes through world space.
    return target->convertToWorldSpace(pointIn(target, 0.5f, lesson.handHeight));
}

}  // namespace

HouseTutorial::HouseTutorial() : step_(store().getInt(tutorial::STEP)) {}

bool HouseTutorial::isOver() const {
    return step_ == tutorial::FINISHED;
}

bool HouseTutorial::allows(GameManager::SceneTypes room) const {
    const Lesson* lesson = lessonAt(step_);
    // A step that has no lesson and is not the final one opens no room.
    return isOver() || (lesson && lesson->room == room);
}

void HouseTutorial::catchUp() {
    while (wasVisited(lessonAt(step_))) advance();
}

void HouseTutorial::hotspotPressed() {
    const Lesson* lesson = lessonAt(step_);
    if (lesson && lesson->endsOnPress) advance();
}

void HouseTutorial::advance() {
    store().setInt(tutorial::STEP, ++step_);
    store().flush();
}

void HouseTutorial::show(Node* page, Node* house, const Targets& targets) const {
    // The hand needs some place to be created with, so it starts disabled at the first lesson's
    // and moves below. Without a lesson it stays disabled.
    auto* hand = KORVO_HintManager::create(hintType::Click, handPoint(LESSONS.at(tutorial::FIRST_STEP), targets),
                                           {0, 0}, nullptr, 1.0f, 2.0f);
    hand->setemitterEnabled(false);
    hand->setIsEnabled(false);
    page->addChild(hand);
    hand->setTimeForHintShort(HAND_WAIT);
    hand->setTimeForHint(HAND_WAIT);
    hand->setStopHintOnTouch(false);
    addShades(house);

    const Lesson* lesson = lessonAt(step_);
    if (!lesson) return;
    hand->setIsEnabled(true);
    hand->setCurrentHint(hintType::Click, handPoint(*lesson, targets), {0, 0}, nullptr);
    hand->setemitterEnabled(false);
}

void HouseTutorial::addShades(Node* house) const {
    for (const auto& [step, lesson] : LESSONS) {
        KORVO_Button* shade = KORVO_Button::create(format("ombre_%d.png", step));
        shade->setPosition(SHADE_POSITION);
        shade->setDiscardTouchOnAlphaChannel(true);
        shade->setEffect(enumPressEffect::Tint);
        shade->setNoSound(true);
        // One shade is made for every lesson, and at most one is visible.
        shade->setVisible(step == step_);
        house->addChild(shade);
    }
}
