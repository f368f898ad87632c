/*
 * Runs the mud fight on two clocks: the director, five times a second, sends enemies out and ends
 * the fight, while update shows the dirt and turns enemies' throws into flights. Touches and
 * enemies' throws both pass through throwMud to createMacchia, and each flight ends in
 * destinationReached. There the player's lump hits a victim or the sand, and an enemy's may splat
 * the screen. Hits raise the level and splats bring the end. The flag isBusy_ holds back the
 * director, new throws and the effects of landings until state1reached clears it, and again on
 * leaving.
 */
#include "game/outdoors/WarPage.h"

#include <algorithm>

#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "game/common/AngryMother.h"
#include "game/common/Balloon.h"
#include "game/common/Room.h"
#include "game/common/Tutorial.h"
#include "game/outdoors/DirtGauge.h"
#include "game/outdoors/Throwing.h"

namespace {

// Higher numbers lie nearer the viewer: a splat at 74 covers both mothers and the balloon, while
// the home button at 75 stays in view.
enum Depth {
    OverlayZ = 26,
    HedgesZ = 71,
    FinalMotherZ = 72,
    BalloonZ = 72,
    ScoldingMotherZ = 73,
    SandZ = 73,
    SplatZ = 74,
    GaugeZ = 74,
    HomeZ = 75,
};

constexpr char SAND_SHEET[] = "sabbia_UntitledSheet.plist";
constexpr int SPLATS_TO_END = 5;
/// The hits at which levels 1 to 4 begin.
constexpr int LEVEL_HITS[] = {0, 30, 60, 100};
constexpr float FLIGHT_SECONDS = 0.5f;
constexpr float FADE_SECONDS = 0.33f;

}  // namespace

WarPage::~WarPage() {
    for (const char* sheet : {SAND_SHEET, ChildNode::SHEET, "Baloons_Baloons.plist"}) spriteFrames().removeSheet(sheet);
}

bool WarPage::init() {
    if (!OutdoorPage::init()) return false;
    tutorial::markVisited(tutorial::WAR_KEY);
    // Must come before addSandSplash and the throw frames, which look up frames by name in the
    // cache that the sheets fill.
    loadSheets();
    addScenery();
    addSandSplash();
    enemies_.addTo(this);
    throwFrames_ = {spriteFrames().get("terra.png"), spriteFrames().get("fango.png")};
    addGaugeAndHomeButton();
    soil(GameManager::sharedInstance()->loadCharacterNode());
    KORVO_Bridge::sharedBridge()->trackScreen("War Page");
    schedule("director", 0.2f, [this](float seconds) { updateObject(seconds); });
    scheduleUpdate();
    return true;
}

void WarPage::loadSheets() {
    spriteFrames().addSheet(THROWABLES_SHEET);
    spriteFrames().addSheet(SAND_SHEET);
}

void WarPage::addScenery() {
    addLandscape({"sky_war_zoom.png", "colline_war_zoom.png", "parco_war_zoom.png", "cespugli_war_zoom.png", HedgesZ});
    overlay_ = Sprite::create("parco_over_1.png");
    overlay_->setAnchorPoint({1, 1});
    overlay_->setPosition(getScreenSize().toVec2());
    // Takes the scale of the zoomed scenery so that the copy lines up with it; it stays hidden
    // until state1reached.
    overlay_->setScale(getZoomLayer1()->getScaleX(), getZoomLayer1()->getScaleY());
    overlay_->setVisible(false);
    addChild(overlay_, OverlayZ);

    const Vec2 plot =
        pointIn(getZoomBackground(), byAspect(0.117f, 0.117f, 0.23f, 0.23f), byAspect(0.82f, 0.825f, 0.807f, 0.807f));
    addHouse({plot, 0.20408164f, byAspect(6, 4.2f, 6.5f, 6.5f)});
}

void WarPage::addSandSplash() {
    sandSplash_ = Sprite::create("empty.png");
    scaleToHeight(sandSplash_, getScreenSize().height / 5);
    addChild(sandSplash_, SandZ);
    SpriteFrameCache& frames = spriteFrames();
    // Ends on the empty picture, so a splash vanishes by itself and the one sprite can wait for
    // the next landing.
    sandAnimation_ =
        Animation::create({frames.get("sabbia1.png"), frames.get("sabbia2.png"), frames.get("empty.png")}, 0.05f);
}

void WarPage::addGaugeAndHomeButton() {
    gauge_ = DirtGauge::create();
    gauge_->setVisible(false);
    addChild(gauge_, GaugeZ);
    homeButton_ = room::addHomeButton(this, HomeZ, {this, &WarPage::btnHomeReleased});
    homeButton_->setVisible(false);
}

void WarPage::onEnterForeground(Ref* sender) {
    OutdoorPage::onEnterForeground(sender);
    loadSheets();
}

void WarPage::state1reached() {
    OutdoorPage::state1reached();
    isBusy_ = false;
    homeButton_->setVisible(true);
    gauge_->setVisible(true);
    overlay_->setVisible(true);
}

void WarPage::updateObject(float) {
    if (isBusy_) return;
    // While the mother scolds, angryMomShown_ puts the end off to a later tick. Once the final
    // mother stands there it stays set, so endFight runs only once.
    if (isFightOver() && !angryMomShown_) endFight();
    if (!screenSplatRunning_) enemies_.sendOut(level());
}

bool WarPage::isFightOver() const {
    return splats_ >= SPLATS_TO_END;
}

int WarPage::level() const {
    // Counts the thresholds reached: 45 hits pass 0 and 30, which makes level 2, and from 100 hits
    // on it is 4. Level 0 means that the fight is over.
    return isFightOver() ? 0 : std::ranges::count_if(LEVEL_HITS, [this](int hits) { return hits_ >= hits; });
}

void WarPage::update(float) {
    gauge_->show(splats_);
    // A throw taken while the page is busy is lost, as createMacchia then returns at once.
    for (Vec2 thrower : enemies_.takeThrows()) throwMud(thrower, true);
}

bool WarPage::onTouchBegan(const Touch& touch) {
    OutdoorPage::onTouchBegan(touch);
    if (!isFightOver()) throwMud(touchPoint_, false);
    return true;
}

void WarPage::throwMud(Vec2 point, bool fromEnemy) {
    createMacchia(throwFrames_[random::coin()], point, fromEnemy);
}

dataJump* WarPage::createMacchia(SpriteFrame* item, Vec2 point, bool fromEnemy) {
    if (isBusy_) return nullptr;
    Sprite* lump = throwing::createMissile(item);
    addChild(lump, Enemies::MUD_Z);
    Vec2 destination = point;
    float finalScale = 0;
    // The player's lump flies from below the window to the touch and shrinks to nothing, as if
    // going away. An enemy's takes the reverse way: it starts at the thrower with scale 0 and
    // grows to 1.5 times its size as it drops out at the bottom centre. Its height and scale are
    // read before the scale becomes 0, or both results would be 0.
    if (fromEnemy) {
        destination = {std::floor(0.5f * getScreenSize().width), -lump->getBoundingBox().size.height};
        finalScale = 1.5f * lump->getScale();
        lump->setPosition(point);
        lump->setScale(0);
    }

    // The closure at the end of the flight holds this reference, so the raw pointer returned below
    // is good only as long as the flight lasts.
    const RefPtr<dataJump> jump = make<dataJump>();
    jump->point = point;
    jump->sprite = lump;
    jump->fromEnemy = fromEnemy;
    Action* flight = spawn(jumpTo(FLIGHT_SECONDS, destination, 0.5f * getScreenSize().height),
                           rotateBy(FLIGHT_SECONDS, throwing::randomSpin()), scaleTo(FLIGHT_SECONDS, finalScale));
    lump->runAction(sequence(throwing::woosh(), easeOut(flight, 2), call([this, jump] { destinationReached(jump); })));
    return jump;
}

void WarPage::destinationReached(dataJump* jump) {
    if (jump->sprite) jump->sprite->removeFromParent();
    // What a landing starts now would still be on the screen when the next page takes over.
    if (isBusy_) return;
    // An enemy's lump splats on a draw of 61 to 100 out of 0 to 100, about two times in five;
    // otherwise it just disappears.
    if (!jump->fromEnemy)
        landOn(jump->point);
    else if (random::below(101) > 60)
        sporcaSchermo("fango");
}

void WarPage::landOn(Vec2 point) {
    const Enemies::Victim victim = enemies_.hitAt(point);
    if (victim == Enemies::Victim::Nobody) return splashSand(point);
    // A grandmother counts as a hit too, so she also brings the next level nearer.
    ++hits_;
    if (victim == Enemies::Victim::Grandma && !angryMomShown_) showAngryMom();
}

/// The higher up the window, the farther away and the smaller.
void WarPage::splashSand(Vec2 point) {
    const float width = getScreenSize().width;
    // In a window 1000 wide, y = 100 gives 1 and a splash 20 wide, y = 500 gives 0.5 and 12.5, and
    // from y = 900 up it is 0 and 5. Without the lower bound, y = 1300 would give a negative
    // width.
    const float nearness = std::max(0.0f, (0.9f * width - point.y) / (0.8f * width));
    // One sprite serves every landing, so a new one cuts short the splash before it.
    sandSplash_->stopAllActions();
    // Keeps the sprite blank during the delay below, and gives scaleToWidth the same picture to
    // measure each time.
    sandSplash_->setSpriteFrame(sandAnimation_->getLastFrame());
    scaleToWidth(sandSplash_, 0.1f * width * (0.05f + 0.15f * nearness));
    sandSplash_->setPosition(point);
    sandSplash_->setRotation(random::between(0, 6.28f));
    sandSplash_->runAction(sequence(delay(0.15f), animate(sandAnimation_)));
}

void WarPage::sporcaSchermo(const std::string& name) {
    // A lump that lands during a splat is not counted, so splats_ rises by one for each splat
    // seen.
    if (screenSplatRunning_) return;
    screenSplatRunning_ = true;
    ++splats_;
    auto* splat = Sprite::create(throwing::screenSplatFile(name));
    throwing::hangOnScreen(splat);
    addChild(splat, SplatZ);
    Action* runDown = easeExponentialIn(moveBy(0.8f, {0, -getScreenSize().height}));
    // The flag is cleared only after the slide, which lets the next splat count and the director
    // send enemies again.
    splat->runAction(sequence(sound(throwing::SCREEN_SPLAT_SOUND), delay(0.5f), runDown,
                              call(this, &WarPage::displayClean), removeSelf()));
}

void WarPage::addAngryMom(int z) {
    angryMomShown_ = true;
    const enEtnia etnia = GameManager::sharedInstance()->getCurrentEtnia();
    angryMom_ = AngryMother::create(etnia, {0.18f, 0.35f}, AngryMother::From::BottomLeft);
    addChild(angryMom_, z);
}

void WarPage::showAngryMom() {
    addAngryMom(ScoldingMotherZ);
    // The callback has to clear angryMomShown_, or the fight could never end after a scolding.
    angryMom_->scold(sequence(delay(0.5f), AngryMother::comeIn(angryMomTarget_, 1)), {}, [this] { angryMomHidden(); });
}

void WarPage::endFight() {
    showAngryMomAndStay();
    gauge_->blink();
    // Sounds until the balloon or the home button stops it.
    sirenId_.start();
}

void WarPage::showAngryMomAndStay() {
    addAngryMom(FinalMotherZ);
    angryMom_->runAction(AngryMother::comeIn(angryMomTarget_, 1));
    addBalloon();
}

void WarPage::addBalloon() {
    balloon_ = Balloon::create(Balloon::To::Bathroom, 0.45f * getScreenSize().toVec2());
    balloon_->setSelectorPressed(this, &WarPage::hintPressed);
    balloon_->setOpacity(0);
    addChild(balloon_, BalloonZ);
    // Takes no touches until enableBaloonHint puts it back, as the last step of the sequence
    // below.
    balloon_->removeFromDispatcher();
    playSound(Balloon::SOUND);
    balloon_->runAction(
        sequence(delay(2), fadeIn(0.25f), balloon_->opening(), delay(1), call(this, &WarPage::enableBaloonHint)));
}

void WarPage::enableBaloonHint() {
    if (balloon_) balloon_->addToDispatcher();
}

void WarPage::hintPressed(Ref*) {
    // A balloon that is still fading in, or already fading out, is not fully opaque and ignores
    // the press.
    if (isBusy_ || !balloon_ || balloon_->getOpacity() != 255) return;
    textures().removeUnused();
    // Set before the scene changes, so that a second press, the back key and lumps still in flight
    // have no effect.
    isBusy_ = true;
    sirenId_.stop();
    trackSuccess();
    runScene(GameManager::BathroomScene, true);
}

void WarPage::onBtnBackClick(Ref* sender) {
    if (!isBusy_) btnHomeReleased(sender);
}

void WarPage::btnHomeReleased(Ref*) {
    isBusy_ = true;
    homeButton_->runAction(fadeOut(FADE_SECONDS));
    gauge_->fadeAway(FADE_SECONDS);
    // Either may be null: the balloon comes only with the end of the fight, and a scolding mother
    // goes again. Stopping the actions first also keeps a pending enableBaloonHint from running
    // during the fade.
    for (Node* node : std::initializer_list<Node*>{balloon_, angryMom_}) {
        if (!node) continue;
        node->stopAllActions();
        node->runAction(fadeOut(FADE_SECONDS));
    }
    sirenId_.stop();
    gotoMainPage();
}

void WarPage::startingToState2() {
    OutdoorPage::startingToState2();
    isBusy_ = true;
    enemies_.dismiss();
    overlay_->setVisible(false);
}
