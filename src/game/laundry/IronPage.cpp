/*
 * Runs the ironing station. A garment's flat picture, crumpled picture, paint layer and grid are
 * made ahead in prepared_, those of the one after it in next_. Dragging from the basket moves a
 * mere copy; laying it down reveals the prepared set, and the iron then rubs out the layer and
 * smooths the grid. Once the grid counts as flat, lifting the iron sends the garment off, takes it
 * out of the basket and moves next_ into place. An empty basket brings the reward.
 */
#include "game/laundry/IronPage.h"

#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "game/common/Room.h"
#include "game/common/Tutorial.h"
#include "game/laundry/Toss.h"

namespace {

enum Depth {
    BasketDepth = 10,
    PileDepth = 11,
    BoardDepth = 20,
    GarmentDepth = 30,
    PaintDepth = 40,
    IronDepth = 50,
    LeavingDepth = 60,
    ShineDepth = 70,
    HomeDepth = 100,
    RewardDepth = 103,
    HintDepth = 110
};

constexpr char PAGE_NAME[] = "IronPage";
constexpr char HINT_GARMENT[] = "hintDragobject_stropicciato.png";
constexpr int STEAM_TIMER_TAG = 1;

// As shares of the board's width.
constexpr float GARMENT_WIDTH = 0.65f;
constexpr float IRON_WIDTH = 0.4f;
/// As a share of the window's width.
constexpr float LAYING_DISTANCE = 0.15f;

}  // namespace

bool IronPage::init() {
    if (!KORVO_PageLayer::init()) return false;
    enableSingleTouch();
    setnotPassThrough(false);
    tutorial::markVisited(tutorial::IRON_KEY);

    // The child comes first because the basket and prepare() take garments from it. setup() needs
    // basket and board in place, since it prepares the first garment at once.
    child_ = room::addHiddenChild(this);
    addBackground();
    addBasket();
    addBoard();
    startSteamTimer();
    homeButton_ = room::addHomeButton(this, HomeDepth, {this, &IronPage::btnHomeReleased});
    hint_ =
        KORVO_HintManager::create(hintType::DragDrop, basketCentre_, boardCentre_, Sprite::create(HINT_GARMENT), 10, 2);
    tutorial::insistOnHint(hint_);
    addChild(hint_, HintDepth);
    setup();
    KORVO_Bridge::sharedBridge()->trackScreen("Iron Page");
    return true;
}

void IronPage::onEnter() {
    KORVO_PageLayer::onEnter();
    room::trackStart(PAGE_NAME);
}

void IronPage::addBackground() {
    auto* background = Sprite::create("sfondo_IronPage.jpg");
    scaleToHeight(background, getScreenSize().height);
    background->setPosition(getscreenMiddle());
    addChild(background);
}

void IronPage::addBasket() {
    load_ = LaundryLoad(GameManager::Dried, child_->getIsFemale());
    basket_ = CestaObject::create(cestaType::LowPile, "cesta_big.png", "cesta_big_top.png", "textureTrasparente.png",
                                  CestaObject::USUAL_CAPACITY, load_.garments());
    basket_->setEnableContentMove(false);
    basket_->setAnchorPoint({0, 0});
    scaleToWidth(basket_, getScreenSize().width / 2);
    basket_->setNotPassThrough(false);
    basketRest_ = pointIn(this, -0.025f, -0.025f);
    // The basket still stands at the origin here, so its centre has to be shifted by the resting
    // place.
    basketCentre_ = basketRest_ + basket_->getBoundingBox().centre();
    basket_->setPosition(-basket_->getBoundingBox().size.width, basketRest_.y);
    addChild(basket_, BasketDepth);

    pile_ = Sprite::create("vestiti_IronPage.png");
    scaleToWidth(pile_, 0.75f * basket_->getContentSize().width);
    pile_->setPosition(pointIn(basket_, 0.5f, 0.5f));
    basket_->addChild(pile_, PileDepth);
}

void IronPage::addBoard() {
    board_ = KORVO_TouchObject::create("assestiro_small.png");
    board_->setAnchorPoint({1, 0});
    scaleToWidth(board_, 0.55f * getScreenSize().width);
    board_->setPosition(pointIn(this, 1, 0));
    board_->setNotPassThrough(false);
    addChild(board_, BoardDepth);
    boardCentre_ = board_->getBoundingBox().centre();
    // The board is 0.55 of the window's width, which makes the iron 0.4 * 0.55 = 0.22 of it.
    iron_.addTo(this, IRON_WIDTH * board_->getBoundingBox().size.width, IronDepth);
}

// The three pauses are drawn once and then repeat in turn: 2 to 3, 2 to 5 and 2 to 4 seconds, so
// one round lasts between 6 and 12.
void IronPage::startSteamTimer() {
    std::vector<Action*> puffs;
    for (const float longestPause : {3.0f, 5.0f, 4.0f})
        puffs.push_back(sequence(delay(random::between(2, longestPause)), call(this, &IronPage::vaporeTemporizzato)));
    runAction(forever(sequence(puffs)), STEAM_TIMER_TAG);
}

void IronPage::vaporeTemporizzato() {
    if (iron_.isIroning()) iron_.startVapore();
}

void IronPage::setup() {
    // Until endAnim() clears this, neither the basket nor the home button responds.
    isBusy_ = true;
    basket_->runAction(sequence(easeElasticInOut(moveTo(1.5f, basketRest_), 0.8f), call(this, &IronPage::endAnim)));
    stropicciaVestito(topOfBasket());
}

int IronPage::topOfBasket() {
    const std::pair<int, int> top = basket_->popObject();
    // Taking the entry off is how it is read, so a real one goes straight back and the basket
    // stays as it was.
    if (top.first != NO_GARMENT) basket_->pushObject(top);
    return top.first;
}

// Each step needs the one before. The crumpled picture is not added to the page: it gives the flat
// one its width, and merge() draws it into the layer. The old set is discarded only after the new
// one is complete.
bool IronPage::prepare(Preparation& garment, int id) {
    DressObject* flat = child_->getObject(id);
    DressObject* crumpled = flat ? createCrumpled(*flat) : nullptr;
    KORVO_MaskedPaintNode* paintLayer = crumpled ? addPaintLayer(crumpled->getScale()) : nullptr;
    if (!paintLayer) return false;

    flat->setAnchorPoint({0.5f, 0.5f});
    scaleToWidth(flat, crumpled->getBoundingBox().size.width);
    flat->setPosition(boardCentre_);
    flat->setVisible(false);
    addChild(flat, GarmentDepth);

    discard(garment);
    garment = {id, flat, crumpled, paintLayer, {}};
    return true;
}

void IronPage::discard(Preparation& garment) {
    removeChild(garment.vestito);
    removeChild(garment.paintLayer);
    garment = {};
}

DressObject* IronPage::createCrumpled(const DressObject& flat) const {
    DressObject* crumpled = DressObject::create(flat.getBaseName() + "_stropicciata.png");
    if (!crumpled) return nullptr;
    // The ids let layOnBoard() compare a dragged copy with what is prepared.
    crumpled->setIdObject(flat.getIdObject());
    crumpled->setIdCategory(flat.getIdCategory());
    scaleToWidth(crumpled, GARMENT_WIDTH * board_->getBoundingBox().size.width);
    crumpled->setPosition(boardCentre_);
    return crumpled;
}

KORVO_MaskedPaintNode* IronPage::addPaintLayer(float imageScale) {
    auto* layer = KORVO_MaskedPaintNode::create(renderer().stencilBits() > 7 && renderer().hasPackedDepthStencil());
    if (!layer) return nullptr;
    layer->setImageToPaint("empty.png");
    layer->setImageScale(imageScale);
    // The page passes touches on itself, so the layer gets strokes only while a garment lies on
    // the board.
    layer->setDisableDispatcher(true);
    layer->setEnable3DTouch(false);
    layer->setVisible(false);
    layer->setPaintModality(enPaintModality::Free);
    layer->setBrushPredefinedType(KORVO_Brush_Type::Round);
    layer->setBrushTexture("brush_ferrostiro.png");
    layer->setBrushDimension(30);
    layer->setBrushRubber(true);
    addChild(layer, PaintDepth);
    return layer;
}

void IronPage::merge(Preparation& garment) {
    applyGrid(garment);
    garment.paintLayer->getRenderTexture()->render(*garment.stropicciato.get());
}

void IronPage::applyGrid(Preparation& garment) {
    // exchange() returns the old flag, so the offsets are drawn on the first call only and kept
    // for later garments.
    if (!std::exchange(offsetsDrawn_, true)) crumpleOffsets_ = Creases::drawOffsets(0.02f * getScreenSize().height);
    const Size size = garment.stropicciato->getContentSize();
    garment.grid.emplace(Rect(boardCentre_ - size.toVec2() / 2.0f, size), crumpleOffsets_);
}

// The garment on the board is still the basket's top entry until it is ironed. With 7 on top of 4,
// 7 is lifted off, 4 is read and prepared, and 7 goes back. Nothing happens with fewer than two
// entries or a next garment already made.
void IronPage::preloadNext() {
    if (!boardGarment_ || next_.vestito || basket_->getNumberOfObjects() < 2) return;
    const std::pair<int, int> top = basket_->popObject();
    stropicciaVestitoNext(topOfBasket());
    basket_->pushObject(top);
}

void IronPage::switchNextPreloaded() {
    if (topOfBasket() != nextId())
        log::info(PAGE_NAME, "ID oggetto precaricato non corrispondente a id oggetto successivo");
    if (!next_.vestito) return;
    discard(prepared_);
    prepared_ = std::exchange(next_, {});
}

bool IronPage::onTouchBegan(const Touch& touch) {
    if (currentObject_ || iron_.isIroning()) return false;
    currentTouch_ = touch.location;
    workingFinger_ = touch.id;
    const bool touchOnBoard = board_->containsTouchLocation(touch.location);
    // Where the two overlap, the board wins.
    const bool dragFromBasket = !touchOnBoard && basket_->containsTouchLocation(touch.location);
    if (touchOnBoard) {
        iron_.press(touch.location);
        // A hidden layer would keep the stroke, and rub it out of the garment that is laid down next.
        if (boardGarment_) prepared_.paintLayer->onTouchBegan(touch);
    } else if (dragFromBasket) {
        cestaPressed();
        if (currentObject_) currentObject_->setPosition(touch.location);
    }
    return true;
}

void IronPage::cestaPressed() {
    if (isBusy_ || boardGarment_ || !prepared_.vestito) return;
    // The basket keeps its entry while the copy travels, so dropping the copy needs nothing put
    // back.
    currentObject_ = createCrumpled(*prepared_.vestito.get());
    if (!currentObject_) return;
    currentObject_->setfilename(prepared_.vestito->getfilename());
    currentObject_->setCurrTouchId(workingFinger_);
    addChild(currentObject_, GarmentDepth);
    // The carried garment is still counted, so a count of 1 means nothing else is left and the
    // pile is hidden.
    pile_->setVisible(basket_->getNumberOfObjects() > 1);
    playSound("presa_vestiti_1.mp3");
}

void IronPage::onTouchMoved(const Touch& touch) {
    if (touch.id != workingFinger_) return;
    currentTouch_ = touch.location;
    if (currentObject_) {
        dragCopy(touch);
    } else if (iron_.isIroning()) {
        slideIron(touch);
    }
}

void IronPage::dragCopy(const Touch& touch) {
    currentObject_->setPosition(currentObject_->getPosition() + touch.delta());
    // The finger decides, not the copy: in a window 1000 wide it must come to less than 150 from
    // the board's centre.
    if (glm::distance(touch.location, boardCentre_) < LAYING_DISTANCE * getScreenSize().width) layOnBoard();
}

void IronPage::layOnBoard() {
    if (currentObject_->getIdObject() != preparedId()) stropicciaVestito(currentObject_->getIdObject());
    // From here the copy is no longer current, so lifting the finger does not remove it. It stays
    // hidden and marks that the board is taken.
    boardGarment_ = std::exchange(currentObject_, nullptr);
    boardGarment_->setPosition(boardCentre_);
    boardGarment_->setVisible(false);
    prepared_.vestito->setVisible(true);
    prepared_.paintLayer->setVisible(true);
    if (hint_)
        hint_->setCurrentHint(hintType::DragScratch, iron_.restingPlace(), boardCentre_,
                              Sprite::create(SteamIron::PICTURE));
}

void IronPage::slideIron(const Touch& touch) {
    iron_.slideTo(touch.location);
    if (!boardGarment_) return;
    if (prepared_.gridReady() && boardGarment_->containsTouchLocation(touch.location)) adjustGrid(iron_.square());
    prepared_.paintLayer->onTouchMoved(touch);
}

void IronPage::adjustGrid(const Rect& square) {
    const bool squarish = aspectBand() == 1;
    Creases& grid = *prepared_.grid;
    grid.smooth(square, squarish ? 0.5f : 0.35f);
    // isFlat_ stays set until the finger lifts, so the shine appears once per garment although the
    // iron may keep moving.
    if (isFlat_ || !grid.isFlat(prepared_.vestito->getBoundingBox(), squarish ? 2.1f : 2.5f)) return;
    isFlat_ = true;
    // The rest of the creases go at once, and hiding the layer uncovers the whole flat picture,
    // even where the iron never rubbed.
    grid.flatten();
    prepared_.paintLayer->setVisible(false);
    addShine();
}

void IronPage::addShine() {
    ParticleSystem* shine = room::createShine(prepared_.vestito->getBoundingBox(), 0.2f, 1.65f);
    if (!shine) return;
    shine->setDuration(1);
    shine->setAutoRemoveOnFinish(true);
    addChild(shine, ShineDepth);
}

void IronPage::onTouchEnded(const Touch& touch) {
    if (touch.id != workingFinger_) return;
    dropCopy();
    // This has to come before vestitoStirato(), which empties the board: a garment ironed in one
    // stroke would otherwise find no successor prepared.
    preloadNext();
    if (!iron_.isIroning()) return;
    iron_.putBack();
    if (boardGarment_) prepared_.paintLayer->onTouchEnded(touch);
    if (isFlat_) vestitoStirato();
}

void IronPage::dropCopy() {
    if (!currentObject_) return;
    removeChild(std::exchange(currentObject_, nullptr));
    pile_->setVisible(true);
}

void IronPage::vestitoStirato() {
    isFlat_ = false;
    // The id is read before discard() resets it to NO_GARMENT.
    load_.markDone(preparedId());

    // Taken out of prepared_ so that discard() does not remove the garment while it flies off.
    const RefPtr<DressObject> ironed = std::exchange(prepared_.vestito, nullptr);
    const Vec2 landing(1.5f * getScreenSize().width, boardCentre_.y);
    ironed->setLocalZOrder(LeavingDepth);
    ironed->runAction(sequence(toss(random::between(1, 1.5f), landing, 3), removeSelf()));
    discard(prepared_);
    removeChild(std::exchange(boardGarment_, nullptr));
    // Only now does the garment leave the basket, so the check below sees what is still to be
    // ironed.
    basket_->popObject();

    if (basket_->getCurrentState() != CestaObject::Empty) {
        switchNextPreloaded();
        if (hint_) hint_->setCurrentHint(hintType::DragDrop, basketCentre_, boardCentre_, Sprite::create(HINT_GARMENT));
    } else {
        showHappyPage();
        pile_->removeFromParent();
        load_.markAllDone();
    }
}

void IronPage::showHappyPage() {
    removeHint();
    // Closes the basket and makes btnHomeReleased() do nothing while the reward is shown.
    isBusy_ = true;
    room::dismissHomeButton(homeButton_);
    room::showReward(this, RewardDepth, PAGE_NAME, {this, &IronPage::happyPagePressed});
}

void IronPage::removeHint() {
    if (hint_) hint_->stopAndRemove();
    hint_ = nullptr;
}

void IronPage::happyPagePressed(Ref*) {
    removeHint();
    textures().removeUnused();
    runScene(GameManager::MainScene, true);
}

void IronPage::btnHomeReleased(Ref*) {
    if (isBusy_) return;
    removeHint();
    runScene(GameManager::MainScene, true);
}
