#include <algorithm>

#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/widgets/Layout.h"
#include "game/care/BathLayout.h"
#include "game/care/BathMat.h"
#include "game/care/BathroomPage.h"
#include "game/common/Room.h"
#include "game/common/Tutorial.h"

namespace {

/// It works for as long as the finger stays down, wherever that goes.
KORVO_Button* createHoldButton(const std::string& frame, const Selector& onPressed, const Selector& onReleased) {
    auto* button = KORVO_Button::createWithSpriteFrameName(frame);
    button->setNoSound(true);
    button->setDisableCheckTouchInside(true);
    button->setSelectorPressed(onPressed);
    button->setSelectorRelease(onReleased);
    button->setSelectorCancelled(onReleased);
    return button;
}

Sprite* createAtHeight(const std::string& frame, Vec2 anchor, float heightShare) {
    auto* sprite = Sprite::createWithSpriteFrameName(frame);
    sprite->setAnchorPoint(anchor);
    scaleToHeight(sprite, heightShare * stage().windowSize().height);
    return sprite;
}

}  // namespace

bool BathroomPage::init() {
    if (!KORVO_PageLayer::init()) return false;
    enableSingleTouch();
    spriteFrames().addSheet(bath::SHEET);
    tutorial::markVisited(tutorial::BATH_KEY);

    const Sprite* background = addBackground();
    addPartition();
    addCupboard();
    const Rect mat = addMat();
    tub_.build(this, {this, &BathroomPage::vascaPressed});
    const Node* head = addShowerHead();
    shower_.build(this, head, &tub_);
    tools_.build(this, cupboard_, addPipes(), &tub_, {this, &BathroomPage::objectPressed});
    addChildAt(background->getBoundingBox().at(0.7f, 0.4f));
    addStains();
    room::addHomeButton(this, bath::OverlayDepth, {this, &BathroomPage::btnHomeReleased});
    hints_.build(
        this, &tools_,
        {.tub = tub_.centre(), .child = tub_.bathSpot(), .shower = head->getPosition(), .mat = mat.at(0.5f, 0.85f)});

    const float width = getScreenSize().width;
    matSpot_ = mat.centre() + Vec2(0.25f, 0.4f) * child_->getBoundingBox().size.toVec2();
    matView_ = {-byAspect(0.175f, 0.35f, 0.35f, 0.35f) * width, 0};
    entryView_ = {-byAspect(0.5f, 0.5f, 1.1f, 1.4f) * width, 0};
    setPosition(entryView_);

    KORVO_Bridge::sharedBridge()->trackScreen("Bathroom Page");
    return true;
}

Sprite* BathroomPage::addBackground() {
    auto* background = Sprite::create("sfondo_BathroomPage.jpg");
    background->setAnchorPoint({0, 0.5f});
    background->setPosition(0, getScreenSize().height / 2);
    scaleToHeight(background, getScreenSize().height);
    addChild(background, bath::RoomDepth);
    roomWidth_ = background->getBoundingBox().size.width;
    return background;
}

void BathroomPage::addPartition() {
    partition_ = createAtHeight("separe_BathroomPage.png", {0, 1}, 1);
    partition_->setPosition(roomWidth_, getScreenSize().height);
    addChild(partition_, bath::PartitionDepth);

    auto* rail = Sprite::createWithSpriteFrameName("separe_barra_BathroomPage.png");
    rail->setAnchorPoint({0, 1});
    rail->setScale(partition_->getScale());
    rail->setPosition(roomWidth_ - partition_->getBoundingBox().size.width, getScreenSize().height);
    addChild(rail, bath::PartitionDepth);
}

void BathroomPage::addCupboard() {
    cupboard_ = createAtHeight("armadioFull_BathroomPage.png", {1, 1}, byAspect(0.75f, 0.65f, 0.65f, 0.65f));
    cupboard_->setPosition(getScreenSize().toVec2() + Vec2(0.15f * cupboard_->getBoundingBox().size.width, 0));
    addChild(cupboard_, bath::RoomDepth);
}

Rect BathroomPage::addMat() {
    auto* mat = BathMat::create(&tub_);
    mat->setSelectorRelease(this, &BathroomPage::tappetoPressed);
    addChild(mat, bath::RoomDepth);
    return mat->getBoundingBox();
}

Node* BathroomPage::addShowerHead() {
    auto* head = createHoldButton("spruzzo_BathroomPage.png", {this, &BathroomPage::spruzzoPressed},
                                  {this, &BathroomPage::spruzzoReleased});
    scaleToHeight(head, byAspect(0.2f, 0.15f, 0.15f, 0.15f) * getScreenSize().height);
    const Vec2 inset = aspectBand() <= 2 ? Vec2(0, 0.5f) : Vec2(0.15f, 0.45f);
    head->setPosition(Vec2(tub_.box().midX(), getScreenSize().height) - inset * head->getBoundingBox().size.toVec2());
    addChild(head, bath::ShowerDepth);
    return head;
}

Node* BathroomPage::addPipes() {
    Sprite* pipes = createAtHeight("tubature_BathroomPage.png", {0.5f, 0}, byAspect(0.115f, 0.115f, 0.1f, 0.1f));
    pipes->setPosition(1.35f * tub_.box().midX(), 0);
    addChild(pipes, bath::PipesDepth);
    addTap(pipes, 0.15f, "rubinettoCTop_BathroomPage.png", {this, &BathroomPage::rubinettoCpressed},
           {this, &BathroomPage::rubinettoCreleased});
    addTap(pipes, 0.85f, "rubinettoFTop_BathroomPage.png", {this, &BathroomPage::rubinettoFpressed},
           {this, &BathroomPage::rubinettoFreleased});
    return pipes;
}

void BathroomPage::addTap(Node* pipes, float across, const std::string& cap, const Selector& onPressed,
                          const Selector& onReleased) {
    Sprite* tap = createHoldButton("rubinettoBase_BathroomPage.png", onPressed, onReleased);
    for (Sprite* part : {tap, Sprite::createWithSpriteFrameName(cap)}) {
        part->setPosition(pointIn(pipes, across, 0.8f));
        pipes->addChild(part);
    }
}

void BathroomPage::addChildAt(Vec2 changingSpot) {
    child_ = GameManager::sharedInstance()->loadCharacterNode();
    scaleToWidth(child_, byAspect(0.5f, 0.55f, 0.63f, 0.72f) * getScreenSize().width);
    child_->setPosition(changingSpot);
    addChild(child_, bath::ChildDepth);
}

/// They are fitted to the child as it will sit in the tub, or some would hang in the air where its sleeves were.
void BathroomPage::addStains() {
    const std::vector<DressObject*> clothes = child_->getWornDresses();
    for (DressObject* garment : clothes) garment->setVisible(false);
    const Size size = child_->getContentSize();
    const DrawnPixels body(*child_, {-size.toVec2() / 4.0f, size * 1.5f});
    child_->initClippingNode();
    tub_.addBodyWater(child_);
    for (KORVO_TouchObject* stain : GameManager::sharedInstance()->createMacchieRandom()) {
        if (stain->getPositionY() <= 0.3f * child_->getContentSize().height || !canBeSeen(stain, body)) continue;
        child_->addToClip(stain);
        stains_.emplace_back(stain);
    }
    for (DressObject* garment : clothes) garment->setVisible(true);
}

/// Whether some of the stain's solid middle lies on the child and clear of the tub. Any other would have the mother
/// scold a child that looks clean.
bool BathroomPage::canBeSeen(const Node* stain, const DrawnPixels& body) const {
    static const Vec2 SAMPLES[] = {{0.5f, 0.5f}, {0.35f, 0.5f}, {0.65f, 0.5f}, {0.5f, 0.35f}, {0.5f, 0.65f}};
    return std::ranges::any_of(SAMPLES, [&](Vec2 share) {
        const Vec2 point = bath::inParent(stain, pointIn(stain, share.x, share.y));
        return body.showsAt(point) && !tub_.hides(child_, point);
    });
}
