/*
 * Builds a child out of pictures looked up in the catalogue and keeps the worn ones in parts_,
 * which the searches, touch checks and saving all walk. Dressing goes through loadObject, which
 * makes the new pieces, takes off what they replace and hands them to wear; takeOff is the way
 * back and also clears the pointers that remember has set. Clip and top-level nodes are children
 * too but stay out of parts_, so undressing leaves them in place.
 */
#include "game/child/CharacterNode.h"

#include <algorithm>

#include "KORVO/widgets/Layout.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderTexture.h"
#include "game/child/Silhouette.h"

namespace {

/// Less a piece's depth, so that the piece in front is asked first.
constexpr int BASE_TOUCH_PRIORITY = 90;
/// A piece narrower or lower than this can be touched all over its box.
constexpr float SMALL_PIECE = 50;
/// Above and below the box, for hair and shoes that reach out of it.
constexpr float SILHOUETTE_MARGIN = 100;

// Catalogue positions are measured from here: half of 365 by 690 is (182.5, 345).
const Vec2 BOX_CENTRE = CharacterNode::BOX.toVec2() / 2.0f;

const configObject* objectIn(const configCategory* category, int idObject) {
    return category && idObject >= 0 ? category->findObject(idObject) : nullptr;
}

std::vector<configObject*> defaultObjects(const modelPackConfig* config) {
    std::vector<configObject*> defaults;
    if (config) config->getDefaultObjects(defaults);
    return defaults;
}

/// Whether the model brings an object of its own that takes the category's one place.
bool isFilledBy(const modelCharacter& model, const configCategory* category) {
    // The picture has to load as well, because an object without one puts nothing on and the
    // default must then fill the place.
    return category && category->onlyone && std::ranges::any_of(model.objects, [&](const modelCharacterObject* worn) {
               const configObject* object = worn->idcat == category->id ? objectIn(category, worn->idobj) : nullptr;
               return object && textures().loadOrNull(object->file1);
           });
}

void describe(DressObject* piece, const configCategory& category, const configObject& object, int layer) {
    piece->setFinalLayer(layer);
    piece->setDeleteNotAllow(category.hasDefault);
    // The catalogue counts in units half the size of the box's. A category at (40, 100) with an
    // offset of (10, -20) gives (50, 80) / 2 = (25, 40), so the piece lands at (207.5, 385).
    piece->setFinalPosition(BOX_CENTRE + Vec2(category.x + object.offsetx, category.y + object.offsety) / 2.0f);
    piece->setRadius(object.radius);
    piece->setIdObject(object.id);
    piece->setIdCategory(category.id);
    piece->setDep_idOwner(object.idowner);
    piece->setDiscardTouchOnAlphaChannel(true);
    // Layer 5 gives 85 and layer 20 gives 70; the lower number is asked first.
    piece->setPriorityTouch(BASE_TOUCH_PRIORITY - layer);
}

// Each half can reach the other, and the mark on the back one lets createModel save the pair as a
// single object.
void link(DressObject* front, DressObject* back) {
    front->setObjectPart(back);
    back->setObjectPart(front);
    back->setIsBackObject(true);
}

}  // namespace

CharacterNode* CharacterNode::create(modelPackConfig* config) {
    auto* child = make<CharacterNode>();
    child->setConfig(config);
    child->setContentSize(BOX);
    child->setAnchorPoint({0.5f, 0.5f});
    scaleToWidth(child, byAspect(0.5f, 0.55f, 0.6f, 0.7f) * stage().windowSize().width);
    return child;
}

// The model must not be null, while a null catalogue just gives a child without pieces.
CharacterNode* CharacterNode::create(modelPackConfig* config, modelCharacter* model) {
    auto* child = create(config);
    child->loadFromModel(model);
    return child;
}

void CharacterNode::loadFromModel(modelCharacter* model) {
    setIsFemale(model->getIsFemale());
    setEtnia(model->getEtnia());
    const auto defaults = defaultObjects(config_);
    for (const configObject* object : defaults) {
        // Loading pictures is most of what a page costs to build, so those that would come off at once are spared.
        const bool hasDependants = std::ranges::count(defaults, object->id, &configObject::idowner) > 0;
        // A default that others depend on goes on even if the model replaces it. Taking it off is
        // what removes its dependants, which would otherwise stay on beside the model's object.
        if (hasDependants || !isFilledBy(*model, categoryWithId(object->idCategory)))
            loadObject(object->id, object->idCategory);
    }
    for (const auto& object : model->objects) loadObject(object->idobj, object->idcat);
}

void CharacterNode::loadDefaultObject() {
    for (const configObject* object : defaultObjects(config_)) loadObject(object->id, object->idCategory);
}

// A worn copy of the same object comes off first, so loading it twice never doubles it. The new
// front is made before the category is emptied, so an object that gives no picture leaves the
// other objects of its category on.
void CharacterNode::loadObject(int idObject, int idCategory) {
    deleteZombie();
    removeObject(idObject, idCategory);
    const bool isEyes = idCategory == category::EYES;
    DressObject* front = isEyes ? getEyeObject(idObject) : getObjectPart(idObject, idCategory, enObjectPart::Front);
    if (!front) return;
    DressObject* back = isEyes ? nullptr : getObjectPart(idObject, idCategory, enObjectPart::Back);

    // The category can't be null here, since no front piece is made without one.
    if (categoryWithId(idCategory)->onlyone) removeAllObjectFromCategory(idCategory);
    wear(front);
    if (back) {
        link(front, back);
        wear(back);
    }
    if (partAnimation_) front->loadAnimation();
    remember(front);
}

void CharacterNode::wear(DressObject* piece) {
    piece->setSelectorPressed(this, &CharacterNode::piecePressed);
    piece->setSelectorRelease(this, &CharacterNode::pieceReleased);
    piece->setPosition(piece->getFinalPosition());
    addChild(piece, piece->getFinalLayer());
    // Kept in the order of putting on, which findMouth relies on to get the latest mouth.
    parts_.push_back(piece);
}

void CharacterNode::remember(DressObject* front) {
    switch (front->getIdCategory()) {
        case category::BODY: return setCorpoObject(front);
        case category::HEAD: return setTestaObject(front);
        // The cast holds because loadObject makes pieces of this category with getEyeObject.
        case category::EYES: return setOcchiObject(static_cast<EyeObject*>(front));
        case category::EXPRESSION: return setEspressioneObject(front);
        case category::HAIR: return setCapelliObject(front);
    }
}

// The list must be separate from parts_, which shrinks during the loop. Erasing comes last because
// parts_ may hold the final reference once the parent has let go.
void CharacterNode::takeOff(const std::vector<DressObject*>& pieces) {
    for (DressObject* piece : pieces) {
        for (auto* known : {&corpoObject_, &testaObject_, &capelliObject_, &espressioneObject_})
            if (known->get() == piece) *known = nullptr;
        if (occhiObject_.get() == piece) occhiObject_ = nullptr;
        piece->removeFromParent();
        std::erase(parts_, piece);
    }
}

void CharacterNode::removeObject(int idObject, int idCategory) {
    takeOff(partsOf(idObject, idCategory));
}

void CharacterNode::removeAllObjectFromCategory(int idCategory) {
    // Owners are gathered before anything comes off, so that their dependants can still be
    // matched. If object 12 is in the category, a piece of another category whose owner is 12 goes
    // too, but a piece that depends only on that one stays.
    const auto owners = partsThat([&](const DressObject& piece) { return piece.getIdCategory() == idCategory; });
    takeOff(partsThat([&](const DressObject& piece) {
        return std::ranges::any_of(owners, [&](const DressObject* owner) {
            return owner == &piece || owner->getIdObject() == piece.getDep_idOwner();
        });
    }));
}

void CharacterNode::undress() {
    for (const int idCategory : category::GARMENTS) removeAllObjectFromCategory(idCategory);
    // Marked pieces outside the garment categories go as well.
    deleteZombie();
}

void CharacterNode::makeZombie(int idObject, int idCategory) {
    for (DressObject* piece : partsOf(idObject, idCategory)) piece->setToDelete(true);
}

void CharacterNode::deleteZombie() {
    takeOff(partsThat(&DressObject::getToDelete));
}

void CharacterNode::visibleObject(int idObject, int idCategory, bool visible) {
    for (DressObject* piece : partsOf(idObject, idCategory)) piece->setVisible(visible);
}

void CharacterNode::enableAnimationByIDCategory(int idCategory) {
    // Stays on from here, so loadObject also animates front pieces put on later, whatever their
    // category.
    partAnimation_ = true;
    for (const auto& piece : parts_)
        if (piece->getIdCategory() == idCategory) piece->loadAnimation();
}

// Compares the id alone, in any category, and still counts a piece that is marked to come off.
bool CharacterNode::isVisible(int idObject) const {
    return std::ranges::any_of(parts_, [&](const DressObject* piece) { return piece->getIdObject() == idObject; });
}

std::vector<DressObject*> CharacterNode::getWornDresses() const {
    return partsThat([this](const DressObject& piece) {
        const configCategory* category = categoryWithId(piece.getIdCategory());
        return category && category->type == configCategory::Dress;
    });
}

RefPtr<modelCharacter> CharacterNode::createModel() const {
    auto model = makeRef<modelCharacter>("anonymous", config_ ? config_->getCurrentCharacterId() : 0);
    model->setEtnia(etnia_);
    model->setIsFemale(isFemale_);
    for (const auto& piece : parts_) {
        // The back picture needs no entry, as loadObject makes it again from the same ids. Of what
        // is saved for an object, loadFromModel reads only the two ids; the place and depth come
        // from the catalogue.
        if (piece->getToDelete() || piece->getIsBackObject()) continue;
        model->objects.push_back(makeRef<modelCharacterObject>(piece->getIdObject(), piece->getIdCategory(),
                                                               piece->getPositionX(), piece->getPositionY(),
                                                               piece->getLocalZOrder()));
    }
    return model;
}

// Returns a new list of plain pointers, good for as long as parts_ or another owner holds the
// pieces.
std::vector<DressObject*> CharacterNode::partsThat(const PieceTest& test) const {
    std::vector<DressObject*> found;
    for (const auto& piece : parts_)
        if (test(*piece)) found.push_back(piece);
    return found;
}

std::vector<DressObject*> CharacterNode::partsOf(int idObject, int idCategory) const {
    return partsThat([&](const DressObject& piece) {
        return piece.getIdObject() == idObject && piece.getIdCategory() == idCategory;
    });
}

const configCategory* CharacterNode::categoryWithId(int idCategory) const {
    return config_ && idCategory >= 0 ? config_->getCategoryById(idCategory) : nullptr;
}

int CharacterNode::garmentCategoryOf(int idObject) const {
    const configCategory* category = config_ ? config_->findGarmentCategory(idObject) : nullptr;
    // With -1, categoryWithId gives null and getObjectPart then makes no piece.
    return category ? category->id : -1;
}

DressObject* CharacterNode::getObjectPart(int idObject, int idCategory, enObjectPart part) const {
    const configCategory* category = categoryWithId(idCategory);
    const configObject* object = objectIn(category, idObject);
    const bool isFront = part == enObjectPart::Front;
    // A missing back picture is normal and shows as an empty file2.
    if (!object || (!isFront && object->file2.empty())) return nullptr;
    auto* piece = DressObject::create(isFront ? object->file1 : object->file2);
    if (!piece) return nullptr;

    describe(piece, *category, *object, isFront ? object->level1 : object->level2);
    if (category->type == configCategory::Body) {
        piece->setNotPassThrough(true);
        if (isFront) piece->setEnabled(false);
    }
    const Size size = piece->getBoundingBox().size;
    // Has to follow describe, which turns the pixel test on. A piece of 120 by 40 loses the test
    // because of its height; one of exactly 50 by 50 keeps it.
    if (size.width < SMALL_PIECE || size.height < SMALL_PIECE) piece->setDiscardTouchOnAlphaChannel(false);
    return piece;
}

DressObject* CharacterNode::getObjectPart(int idObject, enObjectPart part) const {
    return getObjectPart(idObject, garmentCategoryOf(idObject), part);
}

EyeObject* CharacterNode::getEyeObject(int idObject) const {
    const configCategory* category = categoryWithId(category::EYES);
    const configObject* object = objectIn(category, idObject);
    if (!object) return nullptr;
    // The cast drops the fraction, so 12.7 becomes 12.
    auto* eyes = EyeObject::create(object->file1, object->file3, static_cast<int>(object->distCentro), object->file4);
    if (eyes) describe(eyes, *category, *object, object->level1);
    return eyes;
}

DressObject* CharacterNode::getObject(int idObject, int idCategory) const {
    DressObject* front = getObjectPart(idObject, idCategory, enObjectPart::Front);
    if (!front) return nullptr;
    front->removeFromDispatcher();
    DressObject* back = getObjectPart(idObject, idCategory, enObjectPart::Back);
    if (back) {
        // Anchored at its corner and left at position zero, the front lies corner on corner with
        // the back that carries it.
        front->setAnchorPoint({0, 0});
        back->addChild(front, front->getFinalLayer());
        back->removeFromDispatcher();
        link(front, back);
    }
    DressObject* copy = back ? back : front;
    // Worn pieces get the child's scale from their parent, which a loose copy lacks. Only the
    // outer picture is scaled, since the front inside it follows.
    copy->setScale(getScale());
    return copy;
}

bool CharacterNode::isInFinalPosition(DressObject* piece, Vec2 worldPoint) const {
    // Both points are in the child's own units, so the reach shrinks with the child: a radius of
    // 40 at a scale of 0.5 is 20 on screen. A radius of zero never matches.
    return glm::distance(convertToNodeSpace(worldPoint), piece->getFinalPosition()) < piece->getRadius();
}

bool CharacterNode::containsTouchLocation(Vec2 worldPoint) const {
    return std::ranges::any_of(parts_, [&](DressObject* piece) {
        return piece->containsTouchLocation(worldPoint) && !piece->getIsLastTouchOnAlphaChannel();
    });
}

void CharacterNode::disableAllTouchDetection() {
    for (const auto& piece : parts_) piece->removeFromDispatcher();
}

void CharacterNode::enableAllTouchDetection() {
    for (const auto& piece : parts_) piece->addToDispatcher();
}

void CharacterNode::piecePressed(Ref* piece) {
    if (enableCharacterTouch_) return;
    // Set before the call, so that the page can ask getCurrentObject which piece it was.
    currentObject_ = static_cast<DressObject*>(piece);
    pressedSelector_(this);
}

void CharacterNode::pieceReleased(Ref*) {
    // Already null when the page is called, so a page that needs the released piece has to keep it
    // from the press.
    currentObject_ = nullptr;
    releaseSelector_(this);
}

void CharacterNode::initClippingNode() {
    // The pointer is weak, so a new silhouette can be taken once the old clip is gone.
    if (clipPersonaggio_) return;
    auto* silhouette = Sprite::createWithTexture(takeSilhouette());
    if (!silhouette) return;
    silhouette->setColor({100, 50, 100});
    // The canvas is taller than the box by the same margin above and below, so their centres match
    // and the silhouette covers the pieces exactly.
    silhouette->setPosition(BOX_CENTRE);
    clipPersonaggio_ = clipToSilhouette(silhouette);
    clearStencil();
    addChild(clipPersonaggio_, ClipDepth);
}

Texture* CharacterNode::takeSilhouette() {
    auto* canvas = RenderTexture::create({BOX.width, BOX.height + 2 * SILHOUETTE_MARGIN}, Stencil::Yes);
    if (!canvas) return nullptr;
    // The inverse cancels the child's own place and scale on screen, so the picture is taken in
    // box units on a canvas of 365 by 890. The shift puts the bottom of the box at y = 100, which
    // leaves room for shoes.
    canvas->render(*this, translation({0, SILHOUETTE_MARGIN}) * inverted(getNodeToParentTransform()));
    textures().add(format("image-%d-%d-%d.png", 0, 0, 0), canvas->getTexture());
    return canvas->getTexture();
}

void CharacterNode::addToClip(KORVO_TouchObject* object) {
    if (!clipPersonaggio_) return;
    clearStencil();
    clipPersonaggio_->addChild(object, ClipDepth);
}

void CharacterNode::removeAllFromClip() {
    if (clipPersonaggio_) clipPersonaggio_->removeAllChildren();
}

void CharacterNode::clearStencil() {
    renderer().clearStencil();
}

void CharacterNode::addAtTopLevel(Node* node) {
    if (!node) return;
    addChild(node, TopDepth);
    topLevelNodes_.push_back(node);
}

void CharacterNode::removeFromTopLevel(Node* node) {
    const auto found = std::ranges::find(topLevelNodes_, node, [](const RefPtr<Node>& held) { return held.get(); });
    if (found == topLevelNodes_.end()) return;
    // The list still holds a reference here, so the node outlives its removal from the parent.
    node->removeFromParent();
    // The order of the list means nothing, and the foam takes its bubbles away by the hundred.
    std::swap(*found, topLevelNodes_.back());
    // Removing a from a, b, c leaves c, b. A node that is already last is swapped with itself and
    // dropped.
    topLevelNodes_.pop_back();
}
