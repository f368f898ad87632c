/*
 * Keeps a basket's garments in a map and redraws the pile after each change to it. `create` fills
 * in the fields before `setup`, which builds the clipped pile, sizes it for the starting contents
 * and lays the rim on top.
 */
#include "game/common/CestaObject.h"

#include "KORVO/widgets/KORVO_FactoryAnimation.h"
#include "KORVO/widgets/Layout.h"
#include "game/child/Silhouette.h"

namespace {

enum Depth { PileDepth = 10, RimDepth = 20 };

constexpr float FULL_PILE_WIDTH = 0.75f;
constexpr float FULL_PILE_RISE = 0.2f;
constexpr float SHRINK_PER_FREE_PLACE = 0.025f;

}  // namespace

CestaObject* CestaObject::create(cestaType type, const std::string& basketFile, const std::string& topFile,
                                 const std::string& contentFile, int capacity, std::map<int, int> contents) {
    auto* basket = make<CestaObject>();
    if (!basket->initWithFile(basketFile)) return nullptr;
    basket->setfilename(basketFile);
    basket->type_ = type;
    basket->topFile_ = topFile;
    basket->contentFile_ = contentFile;
    basket->capacity_ = capacity;
    basket->contents_ = std::move(contents);
    basket->setup();
    return basket;
}

void CestaObject::setup() {
    // `setup` puts all three switches back to their defaults. One that is set later shows at the
    // next push or pop, because the setters do not redraw.
    enableContentScale_ = true;
    updatePosContent_ = false;
    enableContentMove_ = false;
    addPile();
    showFillLevel();
    addRim();
}

void CestaObject::addPile() {
    auto* clip = clipToSilhouette(Sprite::createWithTexture(getTexture()));
    // The clip's origin is the middle of the basket, so the pile's position counts from there.
    clip->setPosition(pointIn(this, 0.5f, 0.5f));
    addChild(clip, PileDepth);
    pile_ = Sprite::create(contentFile_);
    if (!pile_) return;
    // The pile's scale in a full basket: with a basket 400 wide and a pile picture 600 wide, 0.75
    // * 400 / 600 = 0.5.
    fullPileScale_ = FULL_PILE_WIDTH * getContentSize().width / pile_->getContentSize().width;
    clip->addChild(pile_);
}

void CestaObject::addRim() {
    auto* rim = Sprite::create(topFile_);
    if (!rim) return;
    scaleToWidth(rim, getContentSize().width);
    rim->setAnchorPoint({0, 0});
    addChild(rim, RimDepth);
}

CestaObject::State CestaObject::getCurrentState() const {
    // Tested first, so a basket with no capacity counts as full, not empty.
    if (getNumberOfObjects() >= capacity_) return Full;
    return contents_.empty() ? Empty : PartlyFilled;
}

void CestaObject::pushObject(std::pair<int, int> garment) {
    if (getCurrentState() == Full) return;
    contents_[garment.first] = garment.second;
    showFillLevel();
}

std::pair<int, int> CestaObject::popObject() {
    if (contents_.empty()) return {-1, -1};
    // The map is sorted by id, so its last entry has the largest. It is copied because erasing
    // destroys the entry.
    const std::pair<int, int> garment = *contents_.rbegin();
    contents_.erase(garment.first);
    showFillLevel();
    return garment;
}

void CestaObject::showFillLevel() {
    if (!pile_) return;
    pile_->setVisible(!contents_.empty());
    if (contents_.empty()) pile_->stopAllActions();
    if (getCurrentState() == PartlyFilled && enableContentMove_) {
        // Stopped before each restart so that wiggles do not pile up. A basket that has just
        // become full skips this and keeps the wiggle it had.
        pile_->stopAllActions();
        KORVO_FactoryAnimation::sharedInstance()->runLittleRotationAnimation(pile_, 2, 2, true);
    }

    // With 4 garments of 12, 8 places are free: the pile rises by (1 - 8/12) * 0.2, about 0.067 of
    // the basket's height, and shrinks to 1 - 0.025 * 8 = 0.8 of its full scale.
    const float freePlaces = static_cast<float>(capacity_ - getNumberOfObjects());
    if (updatePosContent_ && type_ == cestaType::RisingPile)
        pile_->setPosition(0, (1 - freePlaces / capacity_) * FULL_PILE_RISE * getContentSize().height);
    if (enableContentScale_) pile_->setScale(fullPileScale_ * (1 - SHRINK_PER_FREE_PLACE * freePlaces));
}
