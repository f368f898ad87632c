/*
 * Runs the drying station, where garments dragged from the wet basket to the pegs dry while the
 * sun counts as held. The touch handlers carry one garment at a time in currentObject_; once the
 * rack takes it, update() puts sun or rain on whatever hangs and passes dry garments to
 * vestitoAsciutto(). Clouds that set out count down to a storm, whose callbacks drop the carried
 * garment and end the sun's hold. When basket, hand and rack are all empty the reward appears, and
 * it leads to the ironing scene.
 */
#include "game/laundry/DryPage.h"

#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "game/common/Room.h"
#include "game/common/Tutorial.h"
#include "game/laundry/DriftingCloud.h"
#include "game/laundry/DryDepth.h"
#include "game/laundry/Toss.h"

namespace {

constexpr char PAGE_NAME[] = "DryPage";
constexpr char HINT_GARMENT[] = "maglia_M_01.png";

constexpr int CLOUD_COUNT = 4;
constexpr int SUN_RELEASE_TAG = 6666;
constexpr float SUN_LINGER_SECONDS = 5;

int drawCloudsBeforeStorm() {
    return random::integer(2, 4);
}

}  // namespace

DryPage::~DryPage() {
    KORVO_AudioEngine::sharedInstance()->stopAllEffects();
}

bool DryPage::init() {
    if (!KORVO_PageLayer::init()) return false;
    enableSingleTouch();
    tutorial::markVisited(tutorial::DRY_KEY);

    // The order matters: the wet basket asks the child which garments to load, the dry basket
    // copies the wet one's scale, and the hint needs both the basket's centre and the rack's pegs.
    child_ = room::addHiddenChild(this);
    addSky();
    rack_.addTo(this);
    addWetBasket();
    addDryBasket();
    homeButton_ = room::addHomeButton(this, DryDepth::Home, {this, &DryPage::btnHomeReleased});
    addHint();
    setup();
    KORVO_Bridge::sharedBridge()->trackScreen("Dry Page");
    return true;
}

void DryPage::onEnter() {
    KORVO_PageLayer::onEnter();
    room::trackStart(PAGE_NAME);
}

void DryPage::addSky() {
    auto* background = Sprite::create("sfondo_DryPage.jpg");
    scaleToHeight(background, getScreenSize().height);
    background->setPosition(getscreenMiddle());
    addChild(background);
    sun_.addTo(this, {this, &DryPage::solePressed}, {this, &DryPage::soleReleased});

    // Set before the clouds start, because each one that sets out counts this down.
    cloudsBeforeStorm_ = drawCloudsBeforeStorm();
    std::vector<Node*> clouds;
    for (int i = 0; i < CLOUD_COUNT; ++i) {
        auto* cloud = DriftingCloud::create([this](Node& leaving) { cloudSetOut(leaving); });
        cloud->setSelectorPressed(this, &DryPage::nuvolaAction);
        addChild(cloud, DryDepth::Cloud);
        cloud->startNuvola();
        clouds.push_back(cloud);
    }
    storm_.setUp({.page = this,
                  .background = background,
                  .sun = sun_.sprite(),
                  .clouds = std::move(clouds),
                  .onStart = [this] { stormCame(); },
                  .onThunder = [this] { callSoleReleased(); },
                  .onEnd = [this] { stormLeft(); }});
}

void DryPage::addWetBasket() {
    load_ = LaundryLoad(GameManager::Washed, child_->getIsFemale());
    wetBasket_ = CestaObject::create(cestaType::RisingPile, "cestaBase_DryPage.png", "cestaTop_DryPage.png",
                                     "cestaVestiti_DryPage.png", CestaObject::USUAL_CAPACITY, load_.garments());
    wetBasket_->setAnchorPoint({0, 0});
    scaleToWidth(wetBasket_, 0.35f * getScreenSize().width);
    wetBasket_->setNotPassThrough(false);
    // Measured while the basket still stands at its resting place; the next line moves it past the
    // left edge, from where setup() slides it in.
    basketCentre_ = wetBasket_->getBoundingBox().centre();
    wetBasket_->setPositionX(-wetBasket_->getBoundingBox().size.width);
    addChild(wetBasket_, DryDepth::Basket);
}

void DryPage::addDryBasket() {
    const auto addPart = [this](const char* file, int z) {
        auto* part = Sprite::create(file);
        part->setAnchorPoint({0.75f, 0.25f});
        part->setScale(wetBasket_->getScale());
        // With the anchor at 0.75, a part 200 wide in a window 1000 wide starts at 1200, its left
        // edge at 1050 and out of sight. After the slide to 1000 it spans 850 to 1050, so a
        // quarter stays beyond the right edge.
        part->setPositionX(getScreenSize().width + part->getBoundingBox().size.width);
        addChild(part, z);
        return part;
    };
    dryBasket_ = addPart("cesto_BedroomPage.png", DryDepth::Basket);
    dryBasketRim_ = addPart("cestoTop_BedroomPage.png", DryDepth::BasketRim);

    dryPile_ = Sprite::create("cestaVestiti_WashPage.png");
    dryPile_->setPosition(pointIn(dryBasket_, 0.625f, 0.5f));
    dryPile_->setVisible(false);
    dryBasket_->addChild(dryPile_);
}

void DryPage::addHint() {
    hint_ = KORVO_HintManager::create(hintType::DragDrop, basketCentre_, rack_.pegPoint(DryingRack::PEG_COUNT),
                                      Sprite::create(HINT_GARMENT), 5, 2);
    tutorial::insistOnHint(hint_);
    addChild(hint_, DryDepth::Hint);
}

void DryPage::setup() {
    scheduleUpdate();
    const auto slideTo = [](float x) { return easeSineInOut(moveTo(0.5f, {x, 0})); };
    wetBasket_->runAction(slideTo(0));
    dryBasket_->runAction(slideTo(getScreenSize().width));
    dryBasketRim_->runAction(slideTo(getScreenSize().width));
}

bool DryPage::onTouchBegan(const Touch& touch) {
    if (currentObject_) return false;
    currentTouch_ = touch.location;
    const bool dragFromBasket = wetBasket_->containsTouchLocation(touch.location);
    if (dragFromBasket) cestaPressed();
    if (currentObject_) {
        currentObject_.sprite()->setPosition(touch.location);
        currentObject_.sprite()->setCurrTouchId(touch.id);
    }
    return true;
}

void DryPage::cestaPressed() {
    if (isFinished_ || isBasketEmpty()) return;
    const std::pair<int, int> entry = wetBasket_->popObject();
    DressObject* garment = child_->getObject(entry.first);
    // The entry is already off the pile, so it goes back when the child has no object for it.
    if (!garment) return wetBasket_->pushObject(entry);
    currentObject_ = WetGarment(this, garment, rack_.garmentWidth());
    playSound("presa_vestiti_1.mp3");
}

void DryPage::onTouchMoved(const Touch& touch) {
    if (!currentObject_ || currentObject_.sprite()->getCurrTouchId() != touch.id) return;
    currentTouch_ = touch.location;
    currentObject_.carryBy(touch.delta());
    const bool overRack = rack_.contains(touch.location);
    if (!overRack || !rack_.offer(currentObject_, touch.location)) return;
    // The rack now holds the garment, so the reference is dropped without remove(), and lifting
    // the finger finds nothing to return.
    currentObject_ = {};
    hintAtNextStep();
}

// Also runs when the storm starts. A garment already on a peg is no longer current and stays
// there; one still in the hand returns to the basket as washed. The id is read before remove().
void DryPage::letGo() {
    if (!currentObject_) return;
    wetBasket_->pushObject({currentObject_.sprite()->getIdObject(), GameManager::Washed});
    currentObject_.remove();
    rack_.closePegs();
}

void DryPage::solePressed(Ref*) {
    // A release still waiting from an earlier press would otherwise end this one too soon.
    stopActionByTag(SUN_RELEASE_TAG);
    sun_.hold();
    for (WetGarment& garment : rack_.hangingGarments()) garment.startVapore();
}

void DryPage::soleReleased(Ref*) {
    runAction(sequence(delay(SUN_LINGER_SECONDS), call(this, &DryPage::callSoleReleased)), SUN_RELEASE_TAG);
}

void DryPage::callSoleReleased() {
    // Thunder, the end of the page or the delayed call may come first; whichever finds the sun
    // held releases it and cancels the waiting call.
    if (!sun_.isHeld()) return;
    stopActionByTag(SUN_RELEASE_TAG);
    sun_.release();
    for (WetGarment& garment : rack_.hangingGarments()) garment.stopVapore();
}

void DryPage::nuvolaAction(Ref* cloud) {
    static_cast<DriftingCloud*>(cloud)->tap();
}

void DryPage::cloudSetOut(Node& cloud) {
    // The count may run below zero while nothing hangs. Drawn as 2 with an empty rack it goes 1,
    // 0, -1, and the first cloud to set out after a garment is pegged starts the storm.
    if (--cloudsBeforeStorm_ <= 0 && !rack_.hangingGarments().empty()) {
        cloudsBeforeStorm_ = drawCloudsBeforeStorm();
        storm_.creaNuvolone();
    }
    if (storm_.isRaining()) cloud.setOpacity(0);
}

void DryPage::stormCame() {
    letGo();
    if (!hint_) return;
    hint_->setVisible(false);
    hint_->setIsEnabled(false);
}

void DryPage::stormLeft() {
    if (!hint_) return;
    hint_->setVisible(true);
    hint_->setIsEnabled(true);
    hint_->showCurrentHint();
}

void DryPage::update(float) {
    if (!storm_.isRaining() && !sun_.isHeld()) return;
    for (WetGarment& garment : rack_.hangingGarments()) {
        // Rain outweighs a held sun. hangingGarments() returns a copy of the list, so
        // vestitoAsciutto() can empty pegs while this loop runs.
        storm_.isRaining() ? garment.takeRain() : garment.takeSun();
        if (garment.isDry()) vestitoAsciutto(garment);
    }
}

void DryPage::vestitoAsciutto(WetGarment garment) {
    // The peg is freed first, or the check for an empty rack below would still count this garment.
    rack_.unpeg(garment);
    garment.stopDripping();
    garment.stopVapore();

    DressObject* sprite = garment.sprite();
    const Vec2 landing(getScreenSize().width + sprite->getBoundingBox().size.width / 2, 0);
    // One below BasketRim, so the rim covers the garment as it falls in.
    sprite->setLocalZOrder(DryDepth::Basket);
    sprite->runAction(sequence(toss(random::between(1, 2), landing, 1), spawn(scaleTo(0.5f, 0), fadeOut(0.5f)),
                               call([this] { dryPile_->setVisible(true); }), removeSelf()));
    load_.markDone(sprite->getIdObject());

    if (!isBasketEmpty()) return hintAtPeg(DryingRack::PEG_COUNT);
    // A garment in the hand has left the basket but is not dry, so an empty basket alone does not
    // end the page.
    if (currentObject_ || !rack_.hangingGarments().empty()) return;
    showHappyPage();
    load_.markAllDone();
}

void DryPage::showHappyPage() {
    callSoleReleased();
    removeHint();
    isFinished_ = true;
    room::dismissHomeButton(homeButton_);
    room::showReward(this, DryDepth::Reward, PAGE_NAME, {this, &DryPage::happyPagePressed});
}

void DryPage::hintAtPeg(int number) {
    if (hint_)
        hint_->setCurrentHint(hintType::DragDrop, basketCentre_, rack_.pegPoint(number), Sprite::create(HINT_GARMENT));
}

void DryPage::hintAtNextStep() {
    // After peg 4 is taken the hint moves to 3, if that is free. With no free peg, which gives 0,
    // or nothing left in the basket, it points at the sun instead.
    const int peg = rack_.lastFreePeg();
    if (peg > 0 && !isBasketEmpty()) return hintAtPeg(peg);
    if (hint_) hint_->setCurrentHint(hintType::ClickDown, sun_.sprite()->getPosition());
}

void DryPage::removeHint() {
    if (hint_) hint_->stopAndRemove();
    hint_ = nullptr;
}

void DryPage::happyPagePressed(Ref*) {
    removeHint();
    textures().removeUnused();
    runScene(GameManager::IronScene, true);
}

void DryPage::btnHomeReleased(Ref*) {
    removeHint();
    runScene(GameManager::MainScene, true);
}
