#include "game/care/BedroomPage.h"

#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "game/common/Balloon.h"
#include "game/common/CestaObject.h"
#include "game/common/Room.h"
#include "game/common/Tutorial.h"

namespace {

enum Depth {
    RoomDepth = 0,
    StripDepth,
    WardrobeFrontDepth,
    ChildDepth,
    BasketDepth,
    HeldDepth = BasketDepth,
    HintDepth = 110
};

constexpr char PAGE_NAME[] = "BedroomPage";
constexpr char ATTACH_SOUND[] = "attach.mp3";
/// A visit of this length counts as a success.
constexpr int HAPPY_STAY_SECONDS = 15;

GameManager& game() {
    return *GameManager::sharedInstance();
}

int64_t wholeSeconds() {
    return static_cast<int64_t>(clock::seconds());
}

}  // namespace

BedroomPage::~BedroomPage() {
    removeAllChildren();
    spriteFrames().removeSheet("Baloons_Baloons.plist");
}

bool BedroomPage::init() {
    if (!KORVO_PageLayer::init()) return false;
    setnotPassThrough(false);
    enableSingleTouch();
    tutorialRuns_ = tutorial::isRunning();
    const bool dirty = game().getCharacterIsDirty();

    addRoom();
    createChild();
    if (dirty) room::stainChild(child_);
    addWardrobe(dirty);
    addBasket();
    addChild(child_, ChildDepth);
    room::addHomeButton(this, RoomDepth, {this, &BedroomPage::btnHomeReleased});
    scheduleUpdate();
    if (dirty) {
        sendToBath();
    } else {
        inviteToDress();
    }

    KORVO_Bridge::sharedBridge()->trackScreen("Bedroom Page");
    return true;
}

void BedroomPage::addRoom() {
    const float height = getScreenSize().height;
    auto* background = Sprite::create("sfondo_BedroomPage.jpg");
    background->setPosition(getscreenMiddle());
    scaleToHeight(background, height);
    addChild(background, RoomDepth);

    auto* plant = Sprite::create("pianta_BedroomPage.png");
    plant->setAnchorPoint({0, 0});
    plant->setPosition(0, 0.06f * height);
    scaleToHeight(plant, 0.6f * height);
    addChild(plant, RoomDepth);
}

void BedroomPage::createChild() {
    const bool narrow = aspectBand() == 4;
    child_ = game().loadCharacterNode();
    child_->initClippingNode();
    scaleToHeight(child_, (narrow ? 0.6f : 0.7f) * getScreenSize().height);
    child_->setPosition((narrow ? Vec2(0.32f, 0.36f) : Vec2(0.38f, 0.38f)) * getScreenSize().toVec2());
}

void BedroomPage::addWardrobe(bool closed) {
    const Size screen = getScreenSize();
    auto* wardrobe = Sprite::create("armadio_BedroomPage.png");
    scaleToHeight(wardrobe, 0.9f * screen.height);
    const auto addPart = [&](Sprite* part, int z) {
        part->setAnchorPoint({1, 1});
        part->setScale(wardrobe->getScale());
        part->setPosition(screen.toVec2());
        addChild(part, z);
    };
    addPart(Sprite::create("armadioOmbra_BedroomPage.png"), RoomDepth);
    addPart(wardrobe, RoomDepth);
    addStrip(wardrobe->getBoundingBox());
    markUnwearable(closed);
    addPart(Sprite::create("armadioTop_BedroomPage.png"), WardrobeFrontDepth);
    addPart(Sprite::create("armadioBottom_BedroomPage.png"), WardrobeFrontDepth);
    if (closed) addPart(Sprite::create("armadioChiuso_BedroomPage.png"), WardrobeFrontDepth);
}

void BedroomPage::addStrip(const Rect& wardrobe) {
    const Size size{0.65f * wardrobe.size.width, 0.9f * wardrobe.size.height};
    const Rect area{wardrobe.centre() - Vec2(0.3f, 0.5f) * size.toVec2(), size};
    strip_ = ScrollViewLayer::create(game().getCurrentConfig(), area, child_);
    strip_->setDirection(ScrollView::Direction::Vertical);
    strip_->setEnableSound(true);
    strip_->setDeltaSound(getScreenSize().height / 6);
    strip_->setPosition(area.origin);
    strip_->setSelectorHold(this, &BedroomPage::pressedButtonHold);
    addChild(strip_, StripDepth);

    std::vector<int> garments;
    for (const KORVO_TouchObject* item : strip_->getImages()) garments.push_back(item->getIdObject());
    favourites_ = Favourites(std::move(garments));
}

void BedroomPage::markUnwearable(bool everything) {
    for (KORVO_TouchObject* item : strip_->getImages()) {
        const GameManager::LedgerEntry entry = game().findVestito(item->getIdObject());
        const bool inLaundry = !entry.absent && entry.state != GameManager::Clean;
        if (!inLaundry && !everything) continue;
        auto* washer = Sprite::create("icona_lavatrice.png");
        washer->setPosition(pointIn(item, 0, 0.33f));
        item->addChild(washer);
        item->setOpacity(120);
        item->removeFromDispatcher();
    }
}

void BedroomPage::addBasket() {
    const GameManager::Garments dirty = game().getVestiti(GameManager::Dirty);
    if (dirty.empty()) return;
    auto* basket = CestaObject::create(cestaType::RisingPile, "cesto_BedroomPage.png", "cestoTop_BedroomPage.png",
                                       "vestiti_BedroomPage.png", CestaObject::USUAL_CAPACITY, dirty);
    basket->setAnchorPoint({1, 0});
    basket->setPosition(getScreenSize().width, 0);
    scaleToHeight(basket, 0.21f * getScreenSize().height);
    basket->setSelectorRelease(this, &BedroomPage::cestaPressed);
    if (tutorialRuns_) basket->removeFromDispatcher();
    addChild(basket, BasketDepth);
}

void BedroomPage::inviteToDress() {
    hint_ = KORVO_HintManager::create(hintType::DragDrop, strip_->getScrollRect().centre(), child_->getPosition(),
                                      Sprite::create("calze_F_02.png"), 5, 2);
    addChild(hint_, HintDepth);
    tutorial::insistOnHint(hint_);

    // Undressing starts from a press on a worn piece, which the child keeps to itself unless told otherwise.
    child_->setEnableCharacterTouch(false);
    child_->setSelectorPressed(child_.get(), &CharacterNode::wowForMenuSelector);
    child_->setSelectorRelease(this, &BedroomPage::pieceReleased);
    child_->repeatExpression(enExpressionTypes::HappyInOut);
}

void BedroomPage::sendToBath() {
    child_->disableAllTouchDetection();
    const Vec2 corner = child_->getPosition() + Vec2(0.15f, 0.2f) * child_->getBoundingBox().size.toVec2();
    auto* balloon = Balloon::create(Balloon::To::Bathroom, corner);
    balloon->setSelectorPressed(this, &BedroomPage::hintPressed);
    addChild(balloon, HintDepth);
    balloon->open();
    child_->runExpression(enExpressionTypes::SadIn);
}

void BedroomPage::onEnter() {
    KORVO_PageLayer::onEnter();
    room::trackStart(PAGE_NAME);
    entrySecond_ = wholeSeconds();
}

void BedroomPage::onExit() {
    if (wholeSeconds() - entrySecond_ >= HAPPY_STAY_SECONDS) room::trackSuccess(PAGE_NAME);
    KORVO_PageLayer::onExit();
}

bool BedroomPage::onTouchBegan(const Touch& touch) {
    // A garment stays with the finger that took it.
    if (currentDress_) return true;
    const Rect childArea{0, 0, 0.625f * getScreenSize().width, 0.75f * getScreenSize().height};
    touch_ = {.finger = touch.id,
              .location = touch.location,
              .beganInStrip = strip_->getScrollRect().contains(touch.location),
              .beganOnChild = childArea.contains(touch.location)};
    child_->lookAtPoint(touch.location);
    return true;
}

void BedroomPage::pressedButtonHold(Ref*) {
    if (touch_.finger == KORVO_TouchObject::NO_TOUCH || currentDress_) return;
    pickUp(child_->getObject(strip_->getCurrentObject()));
}

void BedroomPage::onTouchMoved(const Touch& touch) {
    if (touch.id != touch_.finger) return;
    const Vec2 move = touch.location - std::exchange(touch_.location, touch.location);
    child_->lookAtPoint(touch.location);
    touch_.leftStrip = touch_.beganInStrip && !strip_->getScrollRect().contains(touch.location);

    if (currentDress_) {
        drag(move);
    } else if (touch_.beganInStrip && strip_->getTouchExit() && strip_->getCurrentObject() >= 1) {
        pickUp(child_->getObject(strip_->getCurrentObject()));
    } else if (touch_.beganOnChild) {
        startTakingOff();
    }
}

void BedroomPage::onTouchEnded(const Touch& touch) {
    if (touch.id != touch_.finger) return;
    if (currentDress_ && touch_.takingOff) {
        finishTakingOff();
    } else if (currentDress_ && touch_.leftStrip) {
        putOn();
    }
    letGo();
}

void BedroomPage::pickUp(DressObject* copy) {
    if (!copy) return;
    setCurrentDress(copy);
    copy->setPosition(touch_.location);
    addChild(copy, HeldDepth);
}

void BedroomPage::drag(Vec2 move) {
    currentDress_->setPosition(currentDress_->getPosition() + move);
    if (touch_.takingOff || !child_->isInFinalPosition(currentDress_, touch_.location)) return;
    putOn();
    letGo();
    if (!tutorialRuns_) removeHint();
}

void BedroomPage::putOn() {
    const int id = currentDress_->getIdObject();
    child_->loadObject(id, currentDress_->getIdCategory());
    if (const auto reaction = favourites_.reactionTo(id); reaction != enExpressionTypes::None)
        child_->runExpression(reaction);
    playSound(ATTACH_SOUND);
}

void BedroomPage::startTakingOff() {
    const DressObject* worn = child_->getCurrentObject();
    if (!worn || worn->getDeleteNotAllow() || worn->getCurrTouchId() != touch_.finger) return;
    pickUp(child_->getObject(worn->getIdObject(), worn->getIdCategory()));
    if (!currentDress_) return;
    child_->visibleObject(worn->getIdObject(), worn->getIdCategory(), false);
    touch_.takingOff = true;
    playSound("detach.mp3");
}

void BedroomPage::finishTakingOff() {
    const int id = currentDress_->getIdObject();
    const int category = currentDress_->getIdCategory();
    if (!game().findVestito(id).absent && child_->isInFinalPosition(currentDress_, touch_.location)) {
        child_->visibleObject(id, category, true);
        playSound(ATTACH_SOUND);
    } else {
        child_->makeZombie(id, category);
        playSound("trash.mp3");
    }
}

void BedroomPage::letGo() {
    removeChild(currentDress_);
    setCurrentDress(nullptr);
    touch_ = {};
}

/// A piece remembers its last finger, and would never take another.
void BedroomPage::pieceReleased(Ref*) {
    for (Node* node : child_->getChildren()) {
        if (auto* piece = dynamic_cast<DressObject*>(node)) piece->setCurrTouchId(KORVO_TouchObject::NO_TOUCH);
    }
}

void BedroomPage::btnHomeReleased(Ref*) {
    if (std::exchange(busy_, true)) return;
    removeHint();
    game().saveCharacter(child_);
    runScene(GameManager::MainScene, true);
}

void BedroomPage::cestaPressed(Ref*) {
    if (std::exchange(busy_, true)) return;
    playSound(TAP_DOWN_SOUND);
    flipTo(GameManager::WashScene);
}

void BedroomPage::hintPressed(Ref*) {
    if (std::exchange(busy_, true)) return;
    textures().removeUnused();
    flipTo(GameManager::BathroomScene);
}

void BedroomPage::flipTo(int scene) {
    game().saveCharacter(child_);
    runScene(scene, false, TransitionTypes::QuickFlip);
}

void BedroomPage::removeHint() {
    if (KORVO_HintManager* hint = std::exchange(hint_, nullptr)) hint->stopAndRemove();
}
