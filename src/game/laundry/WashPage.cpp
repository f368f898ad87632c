/*
 * Drives the washing game as a chain of states that only moves forward: updateCurrentState steps
 * to the next state and runs its opening method. Dragging garments into the drum ends Loading,
 * update ends Pouring when the tray is full and Washing when the drum has turned enough, and the
 * water button ends the two Ready states through fill and drain. currentObject_ and dragDetergent_
 * describe what the finger holds, and letGo clears both. drumEmpty_ and motorOn_ are the truth
 * that the two button lights are set from after a press.
 */
#include "game/laundry/WashPage.h"

#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/widgets/KORVO_FactoryAnimation.h"
#include "KORVO/widgets/KORVO_HintManager.h"
#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "game/common/AngryMother.h"
#include "game/common/CestaObject.h"
#include "game/common/Room.h"
#include "game/common/Tutorial.h"
#include "game/laundry/WasherRUBENode.h"

namespace {

// Drawing order on the page: a carried object passes under the home button and the reward, and the
// hint lies above them all.
enum Depth {
    CarriedDepth = 60,
    ShineDepth = 89,
    MotherDepth = 99,
    HomeDepth = 100,
    RewardDepth = 103,
    HintDepth = 110
};

constexpr char PAGE_NAME[] = "WashPage";
constexpr char BUTTON_SOUND[] = "washer_button.mp3";
constexpr char READY_SOUND[] = "dling.mp3";

// Six full turns, 2160 degrees, counted down in update.
constexpr float WASH_DEGREES = 6 * 360;
// As long as the drum's own draining, 100 steps of 0.04 seconds, so that the door opens when that
// run is over.
constexpr float DRAIN_SECONDS = 4;
/// The height of the drum's axis, as a share of the washer's.
constexpr float AXIS_HEIGHT = 0.46f;

/// A drum whose scene would not load has no picture, and never turns.
float rotationOf(const Sprite* drum) {
    return drum ? drum->getRotation() : 0;
}

KORVO_Button* addSwitch(Node* washer, const char* off, const char* on, float across, Selector onRelease) {
    auto* button = KORVO_Button::create(off, on, BUTTON_SOUND);
    button->setSwitchModality(true);
    button->setPosition(pointIn(washer, across, 0.88f));
    button->setDisableCheckTouchInside(true);
    button->setSelectorRelease(std::move(onRelease));
    washer->addChild(button);
    return button;
}

Sprite* addDoor(Node* washer, const char* file, float anchorX, float across) {
    auto* door = Sprite::create(file);
    door->setAnchorPoint({anchorX, 0.5f});
    door->setPosition(pointIn(washer, across, AXIS_HEIGHT));
    washer->addChild(door);
    return door;
}

void startPulsing(Node* node) {
    node->runAction(forever(sequence(easeSineInOut(scaleTo(0.5f, 1.1f)), easeSineInOut(scaleTo(0.5f, 1)))));
}

void stopPulsing(Node* node) {
    node->stopAllActions();
    node->setScale(1);
}

}  // namespace

// The header only forward-declares some classes that its smart pointers hold, so both of these are
// defined here, where the full types are at hand.
WashPage::WashPage() = default;
WashPage::~WashPage() = default;

bool WashPage::init() {
    if (!KORVO_PageLayer::init()) return false;
    setnotPassThrough(false);
    enableSingleTouch();
    tutorial::markVisited(tutorial::WASH_KEY);

    child_ = room::addHiddenChild(this);
    addBackground();
    homeButton_ = room::addHomeButton(this, HomeDepth, {this, &WashPage::btnHomeReleased});
    addWasher();
    shelf_.addTo(this, CarriedDepth);
    addBasket();

    scheduleUpdate();
    // Moves from Starting to Loading. It has to follow addWasher and addBasket, because the first
    // hint runs from the basket to the drum's centre.
    updateCurrentState();
    KORVO_Bridge::sharedBridge()->trackScreen("Wash Page");
    return true;
}

void WashPage::onEnter() {
    KORVO_PageLayer::onEnter();
    room::trackStart(PAGE_NAME);
}

DressObject* WashPage::getAppallottolato() const {
    return appallottolato_;
}

void WashPage::setAppallottolato(DressObject* ball) {
    appallottolato_ = ball;
}

void WashPage::addBackground() {
    auto* background = Sprite::create("sfondo_washpage.jpg");
    stretchToCover(background);
    addChild(background);
}

void WashPage::addWasher() {
    washer_ = Sprite::create("lavatrice_washpage.png");
    washer_->setAnchorPoint({1, 0});
    scaleToWidth(washer_, byAspect(0.65f, 0.7f, 0.75f, 0.8f) * getScreenSize().width);
    washer_->setPosition(pointIn(this, 0.975f, byAspect(0.05f, 0.1f, 0.12f, 0.14f)));
    const Rect box = washer_->getBoundingBox();
    drumCentre_ = box.centre();
    // How near the centre a garment has to come to fall in: 150 for a washer 500 wide.
    dropRadius_ = 0.3f * box.size.width;

    drum_ = WasherRUBENode::create();
    drum_->setContentSize({WasherRUBENode::DIAMETER, WasherRUBENode::DIAMETER});
    // Scales the physics scene so that the drum's diameter becomes three quarters of the washer's
    // width, for example 375 of 500.
    drum_->loadWorld(box.at(0.5f, AXIS_HEIGHT), 0.75f * box.size.width / WasherRUBENode::DIAMETER);
    // The drum goes in before the washer, so that the washer's front is drawn over it.
    addChild(drum_);
    addChild(washer_);

    addDoors();
    addButtons();
    dispenser_.addTo(washer_);
}

void WashPage::addDoors() {
    // The closed door is anchored by its right edge and the open one by its left, at nearly the
    // same place, so the door seems to swing on a hinge there.
    closedDoor_ = addDoor(washer_, "sportello_chiuso_washpage.png", 1, 0.9f);
    openDoor_ = addDoor(washer_, "sportello_aperto_washpage.png", 0, 0.89f);
    setDoorClosed(false);
}

void WashPage::addButtons() {
    waterButton_ = addSwitch(washer_, "btn_acqua_off.png", "btn_acqua_on.png", 0.85f, {this, &WashPage::btnWasher});
    waterGlow_ = Sprite::create("btn_centrifuga_blink.png");
    waterGlow_->setPosition(pointIn(waterButton_, 0.5f, 0.5f));
    waterGlow_->setVisible(false);
    waterButton_->addChild(waterGlow_);
    spinButton_ =
        addSwitch(washer_, "btn_centrifuga_off.png", "btn_centrifuga_on.png", 0.65f, {this, &WashPage::btnWasherMotor});
}

void WashPage::addBasket() {
    // The load depends on the child's sex, so child_ has to exist by now.
    load_ = LaundryLoad(GameManager::Dirty, child_->getIsFemale());
    basket_ = CestaObject::create(cestaType::RisingPile, "cestaBase_WashPage.png", "cestaTop_WashPage.png",
                                  "cestaVestiti_WashPage.png", CestaObject::USUAL_CAPACITY, load_.garments());
    basket_->setAnchorPoint({0, 0});
    scaleToWidth(basket_, 0.35f * getScreenSize().width);
    basket_->setNotPassThrough(false);
    addChild(basket_);
}

void WashPage::update(float) {
    if (currentState_ == State::Washing) {
        const float rotation = rotationOf(drum_->getCestelloSprite());
        // Counts the turning since the last frame in either direction: going from 100 to 112
        // degrees takes 12 off. A drum that stands still takes nothing off, so switching the motor
        // off holds up the wash.
        degreesLeft_ -= std::abs(std::exchange(lastDrumRotation_, rotation) - rotation);
        if (degreesLeft_ <= 0) updateCurrentState();
    }
    dispenser_.update();
    // Checked after the dispenser's own update, so a tray that fills in this frame counts at once.
    if (currentState_ == State::Pouring && dispenser_.isTrayFull()) updateCurrentState();
}

void WashPage::updateCurrentState() {
    // Relies on the order of the enumerators in State: a new state has to be inserted at its place
    // in the sequence. Done is the last, so nothing may call this from there.
    currentState_ = static_cast<State>(static_cast<int>(currentState_) + 1);
    switch (currentState_) {
        case State::Starting: break;
        case State::Loading: return beginLoading();
        case State::Pouring: return beginPouring();
        case State::ReadyToFill: return offerWater();
        case State::Washing: return beginWashing();
        case State::ReadyToDrain: return offerDrain();
        case State::Done: return finishWash();
    }
}

void WashPage::beginLoading() {
    hint_ = KORVO_HintManager::create(hintType::DragDrop, basket_->getBoundingBox().centre(), drumCentre_,
                                      Sprite::create("hintDragobject_sporco.png"), 2, 4);
    tutorial::insistOnHint(hint_);
    addChild(hint_, HintDepth);
}

void WashPage::beginPouring() {
    Action* closing = sequence(delay(0.2f), call(this, &WashPage::closeLavatrice));
    // A detergent can be poured while garments are still being loaded. Pouring is then passed over
    // at once, and the page goes straight on to ReadyToFill while the door closes.
    if (selectedDetergent_ != DetergentShelf::None) {
        runAction(closing);
        return updateCurrentState();
    }
    if (hint_) {
        // Only Pink or Green is ever suggested. Poison can be picked up too, but pouring it brings
        // the mother.
        const Detergent suggested = random::coin() ? DetergentShelf::Pink : DetergentShelf::Green;
        hint_->setCurrentHint(hintType::DragDrop, shelf_.middleOf(suggested), dispenser_.centre(),
                              Sprite::create(DetergentShelf::openPictureOf(suggested)));
    }
    // The door closes after 0.2 seconds and the tray opens half a second later, 0.7 seconds in
    // all.
    runAction(sequence(closing, delay(0.5f), call([this] { dispenser_.open(); })));
}

void WashPage::offerWater() {
    dispenser_.close();
    // Has to be set before Washing begins, since update would take a count of zero or less as a
    // finished wash.
    degreesLeft_ = WASH_DEGREES;
    startPulsing(waterButton_);
    playSound(READY_SOUND);
    hintAtWaterButton();
}

void WashPage::beginWashing() {
    stopPulsing(waterButton_);
    spinButton_->setSwitchState(true);
    startMotorWasher();
    const Vec2 rim = drumCentre_ - Vec2(0.33f * washer_->getBoundingBox().size.width, 0);
    if (hint_) hint_->setCurrentHint(hintType::CircularRevMove, rim, drumCentre_, nullptr);
    // Starts the count from the drum's present angle. With an older value, the first update would
    // count turning that came before the wash.
    lastDrumRotation_ = rotationOf(drum_->getCestelloSprite());
}

void WashPage::offerDrain() {
    playSound(READY_SOUND);
    waterGlow_->setVisible(true);
    startPulsing(waterGlow_);
    hintAtWaterButton();
}

// Runs as soon as draining starts, so the reward appears while the bubbles are still leaving and
// the door is still closed.
void WashPage::finishWash() {
    stopPulsing(waterGlow_);
    showHappyPage();
    load_.markAllDone();
    addChild(room::createShine(washer_->getBoundingBox(), 0.1f, 1.5f), ShineDepth);
}

void WashPage::showHappyPage() {
    removeHint();
    // Returns a bottle or garment still held to its place, as the page is finished.
    letGo(Release::Lifted);
    room::dismissHomeButton(homeButton_);
    room::showReward(this, RewardDepth, PAGE_NAME, {this, &WashPage::happyPagePressed});
}

void WashPage::hintAtWaterButton() {
    if (hint_)
        hint_->setCurrentHint(hintType::Click, washer_->convertToWorldSpace(waterButton_->getPosition()), {}, nullptr);
}

void WashPage::removeHint() {
    if (hint_) hint_->stopAndRemove();
    hint_ = nullptr;
}

bool WashPage::onTouchBegan(const Touch& touch) {
    // One object at a time: a second finger is turned away while the first is dragging something.
    if (currentObject_) return false;
    currentTouch_ = touch.location;
    const bool dragFromBasket = basket_->containsTouchLocation(touch.location);
    if (dragFromBasket) {
        cestaPressed();
    } else if (!shelf_.isBottleFlying()) {
        takeBottle(shelf_.detergentAt(touch.location));
    }
    if (currentObject_) {
        currentObject_->setPosition(touch.location);
        // Remembered so that onTouchMoved can ignore other fingers.
        currentObject_->setCurrTouchId(touch.id);
    }
    return true;
}

void WashPage::cestaPressed() {
    if (currentState_ == State::Done || basket_->getCurrentState() == CestaObject::Empty) return;
    const std::pair<int, int> entry = basket_->popObject();
    // The entry's first number is the garment's id. If the child has no such garment, or its
    // balled-up picture can't be made, the entry goes back into the basket and nothing is picked
    // up. Past that check garment can't be null.
    const DressObject* garment = child_->getObject(entry.first);
    DressObject* ball = garment ? DressObject::create(garment->getBaseName() + "_palla.png") : nullptr;
    if (!ball) return basket_->pushObject(entry);

    scaleToWidth(ball, basket_->getBoundingBox().size.width / 2);
    ball->setIdObject(entry.first);
    ball->setIdCategory(garment->getIdCategory());
    addChild(ball, CarriedDepth);
    appallottolato_ = ball;
    currentObject_ = ball;
    playSound("presa_vestiti_1.mp3");
}

void WashPage::takeBottle(Detergent detergent) {
    if (detergent == DetergentShelf::None) return;
    dragDetergent_ = detergent;
    currentObject_ = shelf_.take(detergent);
    // Opens the tray in any state. letGo closes it again unless a detergent is still awaited.
    dispenser_.open();
}

void WashPage::onTouchMoved(const Touch& touch) {
    if (!currentObject_ || currentObject_->getCurrTouchId() != touch.id) return;
    // dragDetergent_ tells the two kinds of drag apart: None means a garment.
    if (dragDetergent_ == DetergentShelf::None) {
        dragGarment(touch.location);
    } else {
        dragBottle(touch.location);
    }
}

void WashPage::dragGarment(Vec2 finger) {
    currentTouch_ = finger;
    currentObject_->setPosition(finger);
    // Once water is in, garments no longer drop and just stay on the finger.
    if (!drumEmpty_ || glm::distance(finger, drumCentre_) >= dropRadius_) return;

    drum_->addDress(random::between(45, 60), currentObject_->getfilename());
    currentObject_->removeFromParent();
    // Cleared so that letGo, when the finger lifts, doesn't put the garment back into the basket.
    currentObject_ = nullptr;
    // Taking the last garment already empties the basket, so the test waits until here, when that
    // garment is in the drum.
    if (basket_->getCurrentState() == CestaObject::Empty && currentState_ == State::Loading) updateCurrentState();
}

void WashPage::dragBottle(Vec2 finger) {
    const DetergentDispenser::Hold hold = dispenser_.holdFor(finger);
    currentTouch_ = hold.position;
    currentObject_->setPosition(hold.position);
    currentObject_->setRotation(hold.rotation);
    if (!hold.pours) return dispenser_.stopPouring();

    // The choice is made by pouring, not by picking up, and a later bottle replaces an earlier
    // one.
    selectedDetergent_ = dragDetergent_;
    dispenser_.pour(DetergentShelf::colorOf(dragDetergent_), shelf_.spoutOf(dragDetergent_));
    if (dragDetergent_ == DetergentShelf::Poison) showAngryMom();
}

// Ends a drag. A bottle goes back to the shelf, in a way that depends on whether the finger lifted
// or the touch was cancelled. A garment goes back into the basket as dirty in both cases.
void WashPage::letGo(Release release) {
    if (dragDetergent_ != DetergentShelf::None) {
        release == Release::Lifted ? shelf_.putBack(dragDetergent_) : shelf_.dropBack(dragDetergent_);
        dispenser_.stopPouring();
    } else if (currentObject_) {
        basket_->pushObject({currentObject_->getIdObject(), GameManager::Dirty});
        currentObject_->removeFromParent();
    }
    currentObject_ = nullptr;
    dragDetergent_ = DetergentShelf::None;

    // The tray stays open only in Pouring, and only until something has been poured.
    const bool waitsForDetergent = currentState_ == State::Pouring && selectedDetergent_ == DetergentShelf::None;
    if (!waitsForDetergent) dispenser_.close();
}

void WashPage::showAngryMom() {
    if (angryMomShown_) return;
    auto* mother = AngryMother::create(child_->getEtnia(), {0.5f, 0});
    if (!mother) return;
    // Set only once the mother exists, so a failed creation is tried again on the next pour. While
    // it is set, the repeated calls from a moving bottle do nothing.
    angryMomShown_ = true;
    addChild(mother, MotherDepth);
    mother->scold(AngryMother::comeIn(momPosition_), nullptr, [this] { angryMomShown_ = false; });
}

void WashPage::btnWasher(Ref*) {
    // While the drum is still filling or draining, or no detergent has been chosen, a press has no
    // effect.
    if (!drum_->getIsBusy() && selectedDetergent_ != DetergentShelf::None) {
        dispenser_.close();
        if (currentState_ == State::ReadyToFill) {
            fill();
        } else if (currentState_ == State::ReadyToDrain) {
            drain();
        }
    }
    // The press has toggled the light, also when nothing came of it.
    waterButton_->setSwitchState(!drumEmpty_);
}

void WashPage::fill() {
    setDoorClosed(true);
    playSound("washer_close.mp3");
    drum_->fillWasher(DetergentShelf::colorOf(selectedDetergent_));
    // Enters Washing, which also starts the motor and lights the spin button.
    updateCurrentState();
    drumEmpty_ = false;
}

void WashPage::drain() {
    drum_->emptiesWasher();
    spinButton_->setSwitchState(false);
    stopMotorWasher();
    KORVO_FactoryAnimation::sharedInstance()->runFunctionAfter(DRAIN_SECONDS, &WashPage::endEmptiesWasher, this);
    updateCurrentState();
    // Set at once, not when the bubbles are gone, so btnWasher switches the light off right after
    // this press.
    drumEmpty_ = true;
}

void WashPage::endEmptiesWasher() {
    playSound("washer_open.mp3");
    setDoorClosed(false);
}

void WashPage::btnWasherMotor(Ref*) {
    // The motor obeys the button only while there is water in the drum. Otherwise the line below
    // the block undoes the toggle that the press made.
    if (currentState_ == State::Washing || currentState_ == State::ReadyToDrain) {
        motorOn_ ? stopMotorWasher() : startMotorWasher();
    }
    spinButton_->setSwitchState(motorOn_);
}

void WashPage::startMotorWasher() {
    motorSoundId_.start();
    drum_->runWasher();
    motorOn_ = true;
}

void WashPage::stopMotorWasher() {
    motorSoundId_.stop();
    drum_->stopWasher();
    motorOn_ = false;
}

void WashPage::closeLavatrice() {
    setDoorClosed(true);
    playSound(BUTTON_SOUND);
}

void WashPage::setDoorClosed(bool closed) {
    closedDoor_->setVisible(closed);
    openDoor_->setVisible(!closed);
}

void WashPage::happyPagePressed(Ref*) {
    removeHint();
    textures().removeUnused();
    runScene(GameManager::DryScene, true);
}

void WashPage::btnHomeReleased(Ref*) {
    removeHint();
    // The page can be left in the middle of a wash, with the hum still playing. On the way to the
    // next station drain has already stopped it.
    motorSoundId_.stop();
    runScene(GameManager::MainScene, true);
}
