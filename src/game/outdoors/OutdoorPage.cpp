/*
 * Common ground of the outdoor pages: init loads the sheet of throwables, a subclass then builds
 * its scene with addLandscape and addHouse, and onEnter sets the arrival direction and starts the
 * clock. Touches are only recorded here, in `touchPoint_` and `tracking_`, for subclasses to act
 * on. gotoMainPage is the way out: it reports the stay, shuts off input and hands over to the
 * house scene.
 */
#include "game/outdoors/OutdoorPage.h"

#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "game/common/Room.h"

namespace {

/// A stay of this many seconds counts as a success.
constexpr int HAPPY_STAY = 30;

}  // namespace

OutdoorPage::OutdoorPage(std::string pageName) : pageName_(std::move(pageName)) {
    setManuallyManageKeyBackAndDispatcher(true);
}

OutdoorPage::~OutdoorPage() {
    spriteFrames().removeSheet(THROWABLES_SHEET);
}

bool OutdoorPage::init() {
    if (!ZoomLayer::init()) return false;
    setnotPassThrough(false);
    enableSingleTouch();
    spriteFrames().addSheet(THROWABLES_SHEET);
    return true;
}

void OutdoorPage::addLandscape(const Landscape& landscape) {
    setZoomSky(addStretched(landscape.sky, 0));
    auto* hills = Sprite::create(landscape.hills);
    scaleToWidth(hills, getScreenSize().width);
    hills->setPosition(getscreenMiddle());
    addChild(hills);
    setZoomBackground(hills);
    setZoomLayer1(addStretched(landscape.ground, GROUND_Z));
    setZoomLayer2(addStretched(landscape.foreground, landscape.foregroundZ));
}

Sprite* OutdoorPage::addStretched(const char* file, int z) {
    auto* sprite = Sprite::create(file);
    stretchToCover(sprite);
    addChild(sprite, z);
    return sprite;
}

// The house is a child of the hills, so `plot` is in the hills' own coordinates and the house
// moves and scales with them. The pictures from addLandscape have to exist by now, because
// setupZoom is given them here.
void OutdoorPage::addHouse(const HousePlot& plot) {
    auto* house = Sprite::create(aspectBand() == 1 ? "home2_4_3.png" : "home2_16_9.png");
    house->setAnchorPoint({0, byAspect(0, 0.05f, 0, 0)});
    house->setPosition(plot.position);
    house->setScale(plot.scale);
    house->setRotation(plot.rotation);
    getZoomBackground()->addChild(house);
    setupZoom(getZoomBackground(), house, getZoomLayer1(), getZoomLayer2(), getZoomSky());
}

void OutdoorPage::onEnter() {
    // Only the zoom turns input on, so it has to play however the page was opened.
    currentDirection = enDirection::Arriving;
    ZoomLayer::onEnter();
    startTime_ = engine::clock::seconds();
    room::trackStart(pageName_);
}

void OutdoorPage::startingToState1() {
    playSound("zoom_in.mp3");
}

void OutdoorPage::startingToState2() {
    playSound("zoom_out.mp3");
}

bool OutdoorPage::onTouchBegan(const Touch& touch) {
    touchPoint_ = touch.location;
    tracking_ = true;
    return true;
}

// A move that comes after a touch has ended or been cancelled leaves `touchPoint_` as it was.
void OutdoorPage::onTouchMoved(const Touch& touch) {
    if (tracking_) touchPoint_ = touch.location;
}

void OutdoorPage::soil(const CharacterNode* child) {
    GameManager* game = GameManager::sharedInstance();
    game->setCharacterIsDirty(true);
    for (const DressObject* garment : child->getWornDresses())
        game->updateVestito({garment->getIdObject(), GameManager::Dirty});
}

void OutdoorPage::gotoMainPage() {
    trackTimeSpent();
    GameManager* game = GameManager::sharedInstance();
    game->setNavigationDirection(enDirection::Arriving);
    // Input goes first, so that a second press cannot start the way home again while the
    // transaction runs.
    setKeyBackButtonEnabled(false);
    dispatcher().removeListenersOf(this, true);

    Scene* home = game->getScene(GameManager::MainScene, false);
    for (Node* child : home->getChildren())
        if (auto* page = dynamic_cast<ZoomLayer*>(child)) page->setManuallyManageKeyBackAndDispatcher(true);
    startTransaction(enDirection::Leaving, home);
}

// Before the first onEnter `startTime_` is 0 and nothing is reported. Part seconds are cut off:
// 29.9 s is sent as 29 and misses HAPPY_STAY, while 30.0 s reaches it.
void OutdoorPage::trackTimeSpent() const {
    if (startTime_ <= 0) return;
    const int seconds = static_cast<int>(engine::clock::seconds() - startTime_);
    KORVO_Bridge::sharedBridge()->trackEvent("Stat", "GameTime " + pageName_, std::to_string(seconds), seconds);
    if (seconds >= HAPPY_STAY) trackSuccess();
}

void OutdoorPage::trackSuccess() const {
    room::trackSuccess(pageName_);
}
