/*
 * Runs the park's throwing game. Taps, the strip and a press on the prankster all lead to
 * createMacchia, which sends a missile flying and, when the point is on the child, leaves a stain
 * and calls countHit. Enough hits bring the prankster, whose visit ends in sporcaSchermo or, if he
 * is pressed in time, in showNemicoColpito. `isBusy_` is the shared lock that holds back throws,
 * visits and both ways out. Leaving goes through stopPlaying and hopAway, and the dirt is written
 * to the game state before the scene changes.
 */
#include "game/outdoors/ParkPage.h"

#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/widgets/KORVO_HintManager.h"
#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "game/common/Room.h"
#include "game/common/ScrollViewLayer.h"
#include "game/common/Tutorial.h"
#include "game/outdoors/Prankster.h"
#include "game/outdoors/Throwing.h"

namespace {

enum Depth {
    SwingZ = 10,  // Within the ground's picture.
    BallZ = 30,
    ChildZ = 40,
    PranksterZ = 50,
    LeavesZ = 70,
    MissileZ = 80,
    StripZ = 90,
    BalloonZ = 100,
    SplatZ = 110,
    HomeZ = 120,
};
enum ActionTag { SwingingTag = 1, RollingTag = 2, PranksterRestTag = 2, SplatTag = 4 };

constexpr float HOP_SECONDS = 0.45f;
constexpr float STRIP_SECONDS = 0.5f;
constexpr float PRANKSTER_REST_SECONDS = 10;

struct Throwable {
    const char* frame;
    /// The numbers of the first and the last sound that it may make on the child.
    int firstSquish, lastSquish;
};

/// In the order of the strip. An item's tag is its place here.
constexpr Throwable THROWABLES[] = {
    {"gelato.png", 8, 8}, {"torta.png", 9, 9}, {"pomodoro.png", 2, 2}, {"pennarello.png", 10, 11}, {"terra.png", 8, 8},
    {"uovo.png", 5, 5},   {"fango.png", 6, 6}, {"vernice.png", 3, 3},  {"milkshake.png", 7, 7},
};
constexpr int THROWABLE_COUNT = std::size(THROWABLES);
/// The milkshake is thrown only from the strip.
constexpr int THROWN_BY_TAPS = 8;

/// In the order of the prankster's hit poses.
constexpr const char* THROWN_BACK[] = {"gelato.png", "torta.png", "vernice.png"};
constexpr int FIRST_HIT_POSE = 2;

// The file name is kept on the item because other names are built from it: "gelato.png" gives
// "gelato", which gives the stain "gelato_1.png" or "gelato_2.png". A new throwable therefore
// needs both stain frames.
KORVO_TouchObject* createItem(const std::string& frame) {
    auto* item = KORVO_TouchObject::createWithSpriteFrame(spriteFrames().get(frame));
    item->setfilename(frame);
    item->setNotPassThrough(false);
    return item;
}

/// "gelato" for the item of "gelato.png".
std::string nameOf(const KORVO_TouchObject* item) {
    return item->getfilename().substr(0, item->getfilename().rfind('.'));
}

// The tag is the index that addStrip gave the item, so index 3 plays squish_10 or squish_11. An
// item whose tag lies outside the table gets squish_1.
Action* squishOf(const KORVO_TouchObject* item) {
    const int tag = item->getTag();
    const bool isListed = tag >= 0 && tag < THROWABLE_COUNT;
    const int number = isListed ? random::integer(THROWABLES[tag].firstSquish, THROWABLES[tag].lastSquish) : 1;
    return sound(format("squish_%d.mp3", number));
}

Action* slideOff(float distance) {
    constexpr float SECONDS = 0.5f;
    Action* slip = moveBy(SECONDS, {0, -random::fraction() * distance});
    Action* topple = rotateBy(SECONDS, random::between(-90, 90));
    return spawn(easeSineInOut(slip), easeSineIn(topple), easeInOut(fadeOut(SECONDS), 0.2f));
}

int drawHitsBeforePrankster() {
    return random::integer(5, 18);
}

}  // namespace

// The order matters. The base init loads the sheet that the strip's frames come from, addBall and
// addSwing need the ground from addScenery, and addChildAndShadow and addBalloon need the child
// and its places from loadChild.
bool ParkPage::init() {
    if (!OutdoorPage::init()) return false;
    hitsBeforeNemico_ = drawHitsBeforePrankster();
    missiles_ = SpriteBatch::create("park_UntitledSheet.png");
    addChild(missiles_, MissileZ);
    loadChild();
    addScenery();
    addBall();
    addSwing();
    addPrankster();
    addChildAndShadow();
    addStrip();
    homeButton_ = room::addHomeButton(this, HomeZ, {this, &ParkPage::btnHomeReleased});
    homeButton_->setVisible(false);
    addBalloon();
    KORVO_Bridge::sharedBridge()->trackScreen("Park Page");
    return true;
}

void ParkPage::loadChild() {
    GameManager* game = GameManager::sharedInstance();
    childStart_ = getScreenSize().toVec2() * Vec2(-0.5f, 0.53f);
    childTarget_ = getScreenSize().toVec2() * Vec2(0.5f, 0.53f);
    child_ = game->loadCharacterNode();
    child_->initClippingNode();
    child_->setPosition(childStart_);
    child_->disableAllTouchDetection();
    if (!game->getCharacterIsDirty()) return;

    // A child that comes back dirty gets random stains in place of what its clip held. They join
    // `stains_` too, so updateStatoPersonaggio counts them like stains thrown here.
    child_->removeAllFromClip();
    for (KORVO_TouchObject* stain : game->createMacchieRandom()) {
        stains_.add(stain);
        child_->addToClip(stain);
    }
}

void ParkPage::addScenery() {
    constexpr float HOUSE_SCALE = 0.30674848f;
    addLandscape({"sky_zoom.png", "colline_zoom.png", "parco_zoom.png", "foglie_zoom.png", LeavesZ});
    addHouse(aspectBand() <= 2 ? HousePlot{{510, 590}, HOUSE_SCALE, 8} : HousePlot{{510, 574}, HOUSE_SCALE, 5});
}

void ParkPage::addBall() {
    const Sprite* ground = getZoomLayer1();
    ball_ = KORVO_TouchObject::create("palla_ParkPage.png");
    scaleToWidth(ball_, 0.2f * getScreenSize().width);
    // The ball is a child of the page, not of the ground, so its places are turned into world
    // coordinates.
    ballRest_ = ground->convertToWorldSpace(pointIn(ground, 0, 0.4f));
    ballStart_ = ground->convertToWorldSpace({-2 * ball_->getContentSize().width, 0.4f * getScreenSize().height});
    ball_->setPosition(ballStart_);
    ball_->setSelectorPressed(this, &ParkPage::pallaPressed);
    addChild(ball_, BallZ);
}

void ParkPage::addSwing() {
    Sprite* ground = getZoomLayer1();
    swing_ = KORVO_TouchObject::create("altalena_ParkPage.png");
    swing_->setAnchorPoint({0.5f, 0.9f});
    swing_->setPosition(pointIn(ground, 0.9f, 1));
    swing_->setSelectorPressed(this, &ParkPage::altalenaPressed);
    ground->addChild(swing_, SwingZ);
}

void ParkPage::addPrankster() {
    prankster_ = Prankster::create([this](Vec2 point) {
        touchPoint_ = point;
        showNemicoColpito();
    });
    addChild(prankster_, PranksterZ);
}

// The soles are measured where the child waits, and the same y serves for the landing, since both
// places are equally high. With soles at 200 and a shadow 80 high, the shadow is put at 180.
void ParkPage::addChildAndShadow() {
    shadow_ = Sprite::create("ombraPersonaggio.png");
    scaleToWidth(shadow_, 0.4f * getScreenSize().width);
    const float soles = child_->getBoundingBox().minY();
    shadowStart_ = {childStart_.x, soles - 0.25f * shadow_->getBoundingBox().size.height};
    shadowTarget_ = {childTarget_.x, shadowStart_.y};
    shadow_->setPosition(shadowStart_);
    addChild(shadow_, ChildZ);
    addChild(child_, ChildZ);
}

void ParkPage::addStrip() {
    stripBackground_ = Sprite::create("bckScroll_ParkPage.png");
    stripBackground_->setAnchorPoint({0, 0});
    scaleToWidth(stripBackground_, getScreenSize().width);
    stripBackground_->setVisible(false);
    addChild(stripBackground_, StripZ);
    const Rect cloth = stripBackground_->getBoundingBox();
    // Besides framing the strip, this rectangle tells onTouchBegan where a tap must not throw. It
    // keeps the resting place while setup slides the pictures in.
    stripRect_ = Rect::between(cloth.at(0, 0.05f), cloth.at(1, 0.95f));

    std::vector<KORVO_TouchObject*> items;
    for (int index = 0; index < THROWABLE_COUNT; ++index) {
        KORVO_TouchObject* item = items.emplace_back(createItem(THROWABLES[index].frame));
        item->setIdObject(index);
        item->setTag(index);
    }
    strip_ = ScrollViewLayer::create(stripRect_);
    strip_->setDirection(ScrollView::Direction::Horizontal);
    strip_->setEnableSound(true);
    strip_->loadObjects(items);
    strip_->setPosition(stripRect_.origin);
    strip_->setSelectorHold(this, &ParkPage::pressedButtonHold);
    strip_->setSelectorRelease(this, &ParkPage::btnScrollRelease);
    strip_->setVisible(false);
    addChild(strip_, StripZ);
}

void ParkPage::addBalloon() {
    const Vec2 corner = childTarget_ + child_->getBoundingBox().size.toVec2() * Vec2(0.15f, 0.2f);
    hint_ = KORVO_HintManager::create(hintType::BaloonBathroom, corner, {0, 0}, nullptr, 2, 4);
    tutorial::insistOnHint(hint_, 0.1f);
    hint_->setSelectorPressed(this, &ParkPage::hintPressed);
    hint_->setIsEnabled(false);
    addChild(hint_, BalloonZ);
}

// Play begins here, once the arrival zoom is over. Showing the home button also opens the back
// key, since onBtnBackClick looks at its visibility.
void ParkPage::state1reached() {
    OutdoorPage::state1reached();
    setup();
    homeButton_->setVisible(true);
    ball_->runAction(easeSineInOut(moveTo(1, ballRest_)));
}

void ParkPage::setup() {
    child_->enableAnimationByIDCategory(category::EYES);
    child_->repeatExpression(enExpressionTypes::HappyInOut);
    scheduleUpdate();

    // Locked until the jump ends in endAnim, so nothing can be thrown while the child is in the
    // air.
    isBusy_ = true;
    const float hop = getScreenSize().height / 6;
    child_->runAction(sequence(jumpTo(HOP_SECONDS, childTarget_, hop), call(this, &ParkPage::endAnim)));
    shadow_->runAction(jumpTo(HOP_SECONDS, shadowTarget_, hop / 2));

    const Vec2 rise{0, 300};
    for (Node* part : std::initializer_list<Node*>{stripBackground_, strip_}) {
        part->setVisible(true);
        part->setPosition(part->getPosition() - rise);
        part->runAction(easeSineInOut(moveBy(STRIP_SECONDS, rise)));
    }
}

void ParkPage::update(float) {
    child_->clearStencil();
}

bool ParkPage::onTouchBegan(const Touch& touch) {
    OutdoorPage::onTouchBegan(touch);
    child_->lookAtPoint(touchPoint_);
    // A tap on the aiming prankster is left to his own callback, which throws back at him; without
    // this test one tap could send two missiles.
    if (!stripRect_.contains(touchPoint_) && !prankster_->isAimingAt(touchPoint_))
        createMacchia(strip_->getImages()[random::below(THROWN_BY_TAPS)], touchPoint_);
    return true;
}

void ParkPage::onTouchMoved(const Touch& touch) {
    OutdoorPage::onTouchMoved(touch);
    if (tracking_) child_->lookAtPoint(touchPoint_);
}

void ParkPage::btnScrollRelease(Ref* item) {
    const float x = random::between(0, getScreenSize().width);
    const float y = random::between(stripBackground_->getBoundingBox().size.height, getScreenSize().height);
    createMacchia(static_cast<KORVO_TouchObject*>(item), {x, y});
}

// `item` only lends its frame, name and tag; the missile is a new sprite. Hit or miss is settled
// at launch, by whether the point is on the child at that moment. `objectsMoving_` goes down after
// the whole flight, so a missile that is still sliding off the child keeps its place in the count.
void ParkPage::createMacchia(KORVO_TouchObject* item, Vec2 point) {
    if (isBusy_ || objectsMoving_ > maxObjectsMoving_) return;
    ++objectsMoving_;
    Sprite* missile = throwing::createMissile(item->getSpriteFrame());
    missiles_->addChild(missile);

    const float seconds = nextFlightTime();
    const bool hits = child_->containsTouchLocation(point);
    Action* flight = hits ? hittingFlight(missile, item, point, seconds) : missingFlight(point, seconds);
    missile->runAction(sequence(throwing::woosh(), flight, call(this, &ParkPage::reduceObjectsMoving), removeSelf()));
    if (hits) countHit(nameOf(item));
}

// The 0.6 s equals SECONDS_TO_IMPACT in Prankster.cpp, the delay before his hit picture fades in.
// Change the two together, or picture and missile no longer meet.
float ParkPage::nextFlightTime() {
    if (!nemicoHit_ || fastThrowUsed_) return random::between(0.5f, 1);
    fastThrowUsed_ = true;
    return 0.6f;
}

/// Away into the distance.
Action* ParkPage::missingFlight(Vec2 point, float seconds) const {
    Action* arc = jumpTo(seconds, point, 0.5f * getScreenSize().height);
    return easeOut(spawn(arc, scaleTo(seconds, 0), rotateBy(seconds, throwing::randomSpin())), 2);
}

// The stain joins `stains_` at launch but is put on the child only after the missile has landed;
// the RefPtr in the lambda keeps it alive until then. The missile shrinks to a quarter, rests for
// a quarter of its flight time (0.2 s after a flight of 0.8 s) and slides off.
Action* ParkPage::hittingFlight(const Sprite* missile, KORVO_TouchObject* item, Vec2 point, float seconds) {
    const RefPtr<KORVO_TouchObject> stain = createStain(nameOf(item), point);
    stains_.add(stain);
    Action* arc = easeOut(jumpTo(seconds, point, 0.25f * getScreenSize().height), 2);
    Action* flight = spawn(arc, scaleBy(seconds, 0.25f), rotateBy(seconds, throwing::randomSpin()));
    Action* squish = squishOf(item);
    return sequence(flight, squish, call([this, stain] { child_->addToClip(stain); }), delay(0.25f * seconds),
                    slideOff(missile->getBoundingBox().size.height));
}

// Size and place are in the child's own units, because the stain becomes part of its clip: on a
// child 400 wide it is 60 to 120 wide.
KORVO_TouchObject* ParkPage::createStain(const std::string& name, Vec2 point) const {
    KORVO_TouchObject* stain = createItem(format("%s_%d.png", name.c_str(), random::integer(1, 2)));
    stain->removeFromDispatcher();
    scaleToWidth(stain, random::between(0.15f, 0.3f) * child_->getContentSize().width);
    stain->setRotation(random::between(-360, 360));
    stain->setPosition(child_->convertToNodeSpace(point));
    return stain;
}

void ParkPage::countHit(const std::string& name) {
    if (hint_ && !hint_->getIsEnabled()) {
        hint_->setIsEnabled(true);
        hint_->showCurrentHint();
    }
    // With a draw of 5, five hits pass while the counter falls to 0, and the sixth calls the
    // prankster. The count starts afresh even when mostraNemico turns the call down.
    if (hitsBeforeNemico_-- > 0) return;
    hitsBeforeNemico_ = drawHitsBeforePrankster();
    mostraNemico(name);
}

void ParkPage::mostraNemico(const std::string& name) {
    if (!nemicoEnabled_ || isBusy_) return;
    nemicoEnabled_ = false;
    // The rest is counted from his arrival and runs on the page, so putting him away does not
    // cancel it. The fixed steps of a visit take 4.5 s, well within it, so visits do not overlap.
    runAction(sequence(delay(PRANKSTER_REST_SECONDS), call(this, &ParkPage::enableSporcaSchermo)), PranksterRestTag);

    const float share = byAspect(0.4f, 0.6f, 0.6f, 0.6f) + random::between(0, 0.2f);
    prankster_->lurk(name + ".png", share * child_->getBoundingBox().size.height,
                     random::between(1, 2) * stripRect_.size.height);
    prankster_->visit(call(this, &ParkPage::showNemicoF1), call([this, name] {
                          sporcaSchermo(name);
                          removeNemico();
                      }));
}

void ParkPage::showNemicoF1() {
    prankster_->showLaughing();
}

// `nemicoHit_` has to be set before createMacchia, where nextFlightTime reads it. It also turns
// away further presses while he fades, which would start his exit again; removeNemico clears it.
void ParkPage::showNemicoColpito() {
    if (nemicoHit_) return;
    nemicoHit_ = true;
    const int choice = random::below(std::size(THROWN_BACK));
    createMacchia(createItem(THROWN_BACK[choice]), touchPoint_);
    // Missile and pose share an index: choice 1 throws torta.png and shows nemicoF3_ParkPage.png.
    prankster_->getHit(FIRST_HIT_POSE + choice, call(this, &ParkPage::removeNemico));
}

void ParkPage::removeNemico() {
    prankster_->putAway();
    nemicoHit_ = false;
}

// The splat stays for 1.5 s, then runs down one window height in another 1.5 s, and endAnim lifts
// the lock. Until then neither throws nor the exits work.
void ParkPage::sporcaSchermo(const std::string& name) {
    if (isBusy_) return;
    isBusy_ = true;
    auto* splat = KORVO_TouchObject::create(throwing::screenSplatFile(name));
    throwing::hangOnScreen(splat);
    addChild(splat, SplatZ);
    Action* runDown = easeSineIn(moveBy(1.5f, {0, -getScreenSize().height}));
    splat->runAction(sequence(sound(throwing::SCREEN_SPLAT_SOUND), delay(1.5f), runDown, call(this, &ParkPage::endAnim),
                              removeSelf()),
                     SplatTag);
}

// The force, 2 or 3, sets distance, time and turn alike. At 2 the ball rolls 15 percent of the
// window's width in 1.5 to 2.5 s, turning 360 to 720 degrees. The way back undoes this and ends at
// `ballRest_`; the tag blocks a new roll until then.
void ParkPage::pallaPressed(Ref*) {
    if (ball_->hasAction(RollingTag)) return;
    const float force = random::integer(2, 3);
    const float seconds = 0.5f + 0.5f * force * random::between(1, 2);
    const float angle = force * random::between(180, 360);
    const float drop = random::between(0.25f, 0.75f) * ball_->getBoundingBox().size.height;
    const auto roll = [seconds](float degrees, Vec2 place) {
        return easeSineInOut(spawn(rotateBy(seconds, degrees), moveTo(seconds, place)));
    };
    const Vec2 away = ballRest_ + Vec2(0.075f * getScreenSize().width * force, -drop);
    ball_->runAction(sequence(roll(angle, away), delay(random::between(0.5f, 1)), roll(-angle, ballRest_)), RollingTag);
}

// A sway turns -5 and then +5 degrees, so repeating it leaves the swing at its old angle.
void ParkPage::altalenaPressed(Ref*) {
    if (swing_->hasAction(SwingingTag)) return;
    Action* sway = sequence(sound("altalena.mp3"), easeSineInOut(rotateBy(1, -5)), easeSineInOut(rotateBy(1, 5)));
    swing_->runAction(repeat(sway, random::integer(1, 2)), SwingingTag);
}

void ParkPage::onBtnBackClick(Ref* sender) {
    if (homeButton_->isVisible()) btnHomeReleased(sender);
}

void ParkPage::btnHomeReleased(Ref*) {
    if (isBusy_) return;
    stopPlaying();
    dispatcher().removeListenersOf(this, true);
    hopAway(childStart_.x, getScreenSize().height / 6, &ParkPage::gotoMainPage);
}

void ParkPage::hintPressed(Ref*) {
    if (isBusy_) return;
    textures().removeUnused();
    stopPlaying();
    trackSuccess();
    hopAway(1.5f * getScreenSize().width, 150, &ParkPage::gotoBathroomPage);
}

// Both exits test `isBusy_` before they come here, so neither the first jump nor a splat still has
// an endAnim to come, and the lock set here stays. removeNemico stops a visit half way, so that he
// cannot splat the screen during the exit.
void ParkPage::stopPlaying() {
    if (hint_) {
        hint_->setIsEnabled(false);
        hint_->stopAndRemove();
    }
    hint_ = nullptr;
    isBusy_ = true;
    removeNemico();
    ball_->setEnabled(false);
    const Vec2 sink{0, -1.5f * stripBackground_->getBoundingBox().size.height};
    for (Node* part : std::initializer_list<Node*>{stripBackground_, strip_})
        part->runAction(easeSineInOut(moveBy(STRIP_SECONDS, sink)));
}

// `then` runs when the child lands, which for both callers is outside the window. The shadow jumps
// half as high, growing by a quarter and fading on the way up, and has its old size and full
// opacity again at the landing.
void ParkPage::hopAway(float x, float height, void (ParkPage::*then)()) {
    constexpr float HALF = HOP_SECONDS / 2;
    child_->runAction(sequence(jumpTo(HOP_SECONDS, {x, childTarget_.y}, height), call(this, then)));
    const float scale = shadow_->getScale();
    shadow_->runAction(spawn(jumpTo(HOP_SECONDS, {x, shadowTarget_.y}, height / 2),
                             sequence(easeSineInOut(scaleTo(HALF, 1.25f * scale)), easeSineInOut(scaleTo(HALF, scale))),
                             sequence(fadeTo(HALF, 50), fadeIn(HALF))));
}

// The dirt has to be in the game state before the base class fetches the house.
void ParkPage::gotoMainPage() {
    updateStatoPersonaggio();
    OutdoorPage::gotoMainPage();
}

/// Whatever the camera does not move has to be gone before the house fills the window.
void ParkPage::startingToState2() {
    OutdoorPage::startingToState2();
    ball_->stopAllActions();
    ball_->runAction(easeSineInOut(moveTo(0.2f, ballStart_)));
    homeButton_->runAction(fadeOut(0.33f));
}

void ParkPage::gotoBathroomPage() {
    updateStatoPersonaggio();
    runScene(GameManager::BathroomScene, false, TransitionTypes::QuickFlip);
}

// The limit is in the child's own units, like the stains' positions: on a child 500 high, one
// stain above 100 is enough to soil it and what it wears.
void ParkPage::updateStatoPersonaggio() {
    if (stains_.hasAnyAbove(0.2f * child_->getContentSize().height)) soil(child_);
}
