/*
 * Lays a dirty copy of the mouth over the clean one and fades it as the brush moves. Both layers
 * get the same calls to open and close, so that their animations stay together. The page may
 * repeat those calls on every move, because a layer ignores what it has already begun. If the
 * child has no expression piece, setUp leaves both layers empty and the other methods do nothing.
 */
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
// Out of a full opacity of 255, this takes 51 brushing moves.
constexpr int OPACITY_A_MOVE = 5;

}  // namespace

SinkTeeth::~SinkTeeth() {
    // The sheet with the dirt's animations is used by this class, so it is dropped together with
    // it.
    animations().removeFile(DIRT_ANIMATIONS);
}

void SinkTeeth::setUp(CharacterNode* child) {
    dentiPuliti_.piece = child->getEspressioneObject();
    if (!dentiPuliti_.piece) return;
    dentiPuliti_.piece->setDiscardTouchOnAlphaChannel(false);
    addDirt(child);
    loadAnimations(child->getIsFemale());
    // Both layers play their closing once, so that the page begins with the mouth shut.
    for (const Layer* layer : {&dentiPuliti_, &dentiSporchi_}) layer->piece->runAction(animate(layer->closing));
}

// The copy takes over the anchor, scale and position, because the dirt's frames must lie exactly
// on the mouth's.
void SinkTeeth::addDirt(CharacterNode* child) {
    const DressObject* mouth = dentiPuliti_.piece;
    auto* dirt = DressObject::create(mouth->getfilename());
    dirt->setAnchorPoint(mouth->getAnchorPoint());
    dirt->setScale(mouth->getScale());
    dirt->setPosition(mouth->getPosition());
    dirt->setIdObject(mouth->getIdObject());
    dirt->setIdCategory(mouth->getIdCategory());
    dirt->setDiscardTouchOnAlphaChannel(false);
    dirt->removeFromDispatcher();
    child->addChild(dirt, DIRT_Z);
    dentiSporchi_.piece = dirt;
}

void SinkTeeth::loadAnimations(bool isFemale) {
    const std::string base = dentiPuliti_.piece->getBaseName();
    const std::string expressions = format("Espressioni_%c_E%d_SheetAnimations.plist", isFemale ? 'F' : 'M',
                                           GameManager::sharedInstance()->getCurrentEtnia());
    dentiSporchi_.opening = animations().get(base + "_dentiSporchi_in_denti", DIRT_ANIMATIONS);
    dentiSporchi_.closing = animations().get(base + "_dentiSporchi_out_denti", DIRT_ANIMATIONS);
    dentiPuliti_.opening = animations().get(base + "_dentiPuliti_in", expressions);
    dentiPuliti_.closing = animations().get(base + "_dentiPuliti_out", expressions);
    if (dentiPuliti_.closing) {
        dentiPuliti_.closing->setLoops(0);
        // The last frame of the closing stays, instead of the picture from before the animation
        // coming back.
        dentiPuliti_.closing->setRestoreOriginalFrame(false);
    }
}

void SinkTeeth::open() {
    dentiPuliti_.open();
    dentiSporchi_.open();
}

void SinkTeeth::close() {
    dentiPuliti_.close([this] { endAnimDentiPuliti(); });
    dentiSporchi_.close([this] { endAnimDentiSporchi(); });
}

void SinkTeeth::Layer::open() {
    // Without a piece the flag stays false, which also keeps close from touching the missing
    // piece.
    if (piece && !std::exchange(isOpen, true)) piece->runAction(animate(opening));
}

void SinkTeeth::Layer::close(std::function<void()> ended) {
    // The flag is not cleared here, so the tag is what keeps the next move from starting the
    // closing over again.
    if (!isOpen || piece->hasAction(closingTag)) return;
    piece->stopAllActions();  // An opening still under way would end after the closing.
    piece->runAction(sequence(animate(closing), call(std::move(ended))), closingTag);
}

bool SinkTeeth::brush(Vec2 head) {
    DressObject* mouth = dentiPuliti_.piece;
    if (!mouth || !mouth->containsTouchLocation(head)) return false;
    const Vec2 place = mouth->convertToNodeSpace(head);
    // In a picture 500 high only the lowest 100 count as mouth; brushing the brows has no effect.
    if (place.y > MOUTH_SHARE * mouth->getContentSize().height) return false;

    effectSpazzolino_.play();
    addFoam(place);
    // Without the lower limit, an opacity of 3 would become -2 and turn into 254 in the cast,
    // bringing the dirt back.
    const int opacity = std::max(dentiSporchi_.piece->getOpacity() - OPACITY_A_MOVE, 0);
    dentiSporchi_.piece->setOpacity(static_cast<uint8_t>(opacity));
    dentiSporchi_.piece->setVisible(opacity > 0);
    return true;
}

void SinkTeeth::addFoam(Vec2 place) {
    auto* foam = Sprite::create(FoamRing::PICTURE);
    foam->setPosition(place);
    dentiPuliti_.piece->addChild(foam);
    FoamRing::froth(foam);
    scaleToWidth(foam, random::between(0.1f, 0.15f) * dentiPuliti_.piece->getContentSize().width);
    // Each puff of foam removes itself after half a second, so long brushing does not pile up
    // sprites.
    foam->runAction(sequence(delay(0.5f), removeSelf()));
}
