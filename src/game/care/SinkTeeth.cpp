#include "game/care/SinkTeeth.h"

#include "KORVO/widgets/Layout.h"
#include "engine/actions/Actions.h"
#include "game/common/FoamRing.h"
#include "game/common/GameManager.h"

namespace {

constexpr char DIRT_ANIMATIONS[] = "dentiSporchi_SheetAnimations.plist";
constexpr int DIRT_Z = 600;
/// The mouth is in the lowest part of its picture, which also holds the brows.
constexpr float MOUTH_SHARE = 0.2f;
constexpr int OPACITY_A_MOVE = 5;

}  // namespace

SinkTeeth::~SinkTeeth() {
    animations().removeFile(DIRT_ANIMATIONS);
}

void SinkTeeth::setUp(CharacterNode* child) {
    mouth_.piece = child->getEspressioneObject();
    if (!mouth_.piece) return;
    mouth_.piece->setDiscardTouchOnAlphaChannel(false);
    addDirt(child);
    loadAnimations(child->getIsFemale());
    for (const Layer* layer : {&mouth_, &dirt_}) layer->piece->runAction(animate(layer->closing));
}

void SinkTeeth::addDirt(CharacterNode* child) {
    const DressObject* mouth = mouth_.piece;
    auto* dirt = DressObject::create(mouth->getfilename());
    dirt->setAnchorPoint(mouth->getAnchorPoint());
    dirt->setScale(mouth->getScale());
    dirt->setPosition(mouth->getPosition());
    dirt->setIdObject(mouth->getIdObject());
    dirt->setIdCategory(mouth->getIdCategory());
    dirt->setDiscardTouchOnAlphaChannel(false);
    dirt->removeFromDispatcher();
    child->addChild(dirt, DIRT_Z);
    dirt_.piece = dirt;
}

void SinkTeeth::loadAnimations(bool isFemale) {
    const std::string base = mouth_.piece->getBaseName();
    const std::string expressions = format("Espressioni_%c_E%d_SheetAnimations.plist", isFemale ? 'F' : 'M',
                                           GameManager::sharedInstance()->getCurrentEtnia());
    dirt_.opening = animations().get(base + "_dentiSporchi_in_denti", DIRT_ANIMATIONS);
    dirt_.closing = animations().get(base + "_dentiSporchi_out_denti", DIRT_ANIMATIONS);
    mouth_.opening = animations().get(base + "_dentiPuliti_in", expressions);
    mouth_.closing = animations().get(base + "_dentiPuliti_out", expressions);
    if (mouth_.closing) {
        mouth_.closing->setLoops(0);
        mouth_.closing->setRestoreOriginalFrame(false);
    }
}

void SinkTeeth::open() {
    mouth_.open();
    dirt_.open();
}

void SinkTeeth::close() {
    mouth_.close();
    dirt_.close();
}

void SinkTeeth::Layer::open() {
    if (piece && !std::exchange(isOpen, true)) piece->runAction(animate(opening));
}

void SinkTeeth::Layer::close() {
    if (!isOpen || piece->hasAction(closingTag)) return;
    piece->stopAllActions();  // An opening still under way would end after the closing.
    piece->runAction(sequence(animate(closing), call([this] { isOpen = false; })), closingTag);
}

bool SinkTeeth::brush(Vec2 head) {
    DressObject* mouth = mouth_.piece;
    if (!mouth || !mouth->containsTouchLocation(head)) return false;
    const Vec2 place = mouth->convertToNodeSpace(head);
    if (place.y > MOUTH_SHARE * mouth->getContentSize().height) return false;

    brushSound_.play();
    addFoam(place);
    const int opacity = std::max(dirt_.piece->getOpacity() - OPACITY_A_MOVE, 0);
    dirt_.piece->setOpacity(static_cast<uint8_t>(opacity));
    dirt_.piece->setVisible(opacity > 0);
    return true;
}

void SinkTeeth::addFoam(Vec2 place) {
    auto* foam = Sprite::create(FoamRing::PICTURE);
    foam->setPosition(place);
    mouth_.piece->addChild(foam);
    FoamRing::froth(foam);
    scaleToWidth(foam, random::between(0.1f, 0.15f) * mouth_.piece->getContentSize().width);
    foam->runAction(sequence(delay(0.5f), removeSelf()));
}
