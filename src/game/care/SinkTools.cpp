/*
 * Shows the towel and the toothbrush through separate pictures for rest and for the hand, and
 * swaps which ones are visible as a tool leaves or returns. setUp has to run first, since the
 * other methods use the pictures without a null check. A press leads to lift, which finds the tool
 * by the tag of the pressed picture and keeps its home in objectPos_. putBack starts the flight
 * home and lets go of the tool at once, handing over resetButtons as the flight's callback to
 * bring the resting pictures back.
 */
#include "game/care/SinkTools.h"

#include <algorithm>

#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "engine/actions/Actions.h"
#include "game/care/SinkDepth.h"
#include "game/common/Washing.h"

namespace {

constexpr int WOBBLE_TAG = 3;
constexpr SinkTools::Kind KINDS[] = {SinkTools::Towel, SinkTools::Toothbrush, SinkTools::Soap, SinkTools::HairDryer};

struct ToolSounds {
    const char* lifted;
    const char* backHome;
};

// Takes an int because putBack passes the raw tag. Whatever is not one of the first three gets the
// dryer's sounds, so a new kind needs a case here and in tool().
ToolSounds soundsOf(int kind) {
    switch (kind) {
        case SinkTools::Towel: return {"asciuga_chiuso_sinkpage.mp3", "asciuga_aperto_sinkpage.mp3"};
        case SinkTools::Toothbrush: return {"spazzolino_presa.mp3", "spazzolino_rilascio.mp3"};
        case SinkTools::Soap: return {"saponetta_presa.mp3", "saponetta_rilascio.mp3"};
        default: return {"phon_presa.mp3", "phon_rilascio.mp3"};
    }
}

void setHome(KORVO_TouchObject* tool, Vec2 home) {
    tool->setInitialPosition(home);
    tool->setPosition(home);
}

}  // namespace

void SinkTools::setUp(float counterHeight, const Selector& onPress) {
    addGlassAndToothbrush(counterHeight);
    addTowels(counterHeight);
    addSoapAndDryer();
    for (const auto& handle : {closedTowel_, fullGlass_, soap_, dryer_}) handle->setSelectorPressed(onPress);
}

KORVO_TouchObjectShadow* SinkTools::add(const std::string& file, int tag, int z) {
    auto* object = KORVO_TouchObjectShadow::create(file);
    object->setNotPassThrough(false);
    object->showShadow();
    page_->addChild(object, z, tag);
    return object;
}

void SinkTools::addGlassAndToothbrush(float counterHeight) {
    const float width = stage().windowSize().width;
    emptyGlass_ = add("bicchiere_vuoto_sinkpage.png", NO_TAG, SinkDepth::Tools);
    toothbrush_ = add("spazzolino_sinkpage.png", Toothbrush, SinkDepth::LiftedTools);
    // Carries the toothbrush's tag, so pressing the full glass lifts the toothbrush.
    fullGlass_ = add("bicchiere_pieno_sinkpage.png", Toothbrush, SinkDepth::Tools);

    scaleToWidth(emptyGlass_, 0.175f * width);
    const Size glass = emptyGlass_->getBoundingBox().size;
    // All three share one scale and one home, so swapping the pictures makes no jump. In a window
    // 1000 wide the glass is 175 wide and x is 1000 - 0.51 * 175 = 910.75.
    for (const auto& object : {emptyGlass_, toothbrush_, fullGlass_}) {
        object->setScale(emptyGlass_->getScale());
        setHome(object, {width - 0.51f * glass.width, counterHeight + 0.2f * glass.height});
    }
    showToothbrushLifted(false);
}

void SinkTools::addTowels(float counterHeight) {
    const float width = stage().windowSize().width;
    openTowel_ = add("asciuga_aperto_sinkpage.png", Towel, SinkDepth::LiftedTools);
    openTowel_->setNotPassThrough(true);
    scaleToWidth(openTowel_, 0.35f * width);
    closedTowel_ = add("asciuga_chiuso_sinkpage.png", Towel, SinkDepth::Tools);
    scaleToWidth(closedTowel_, 0.3f * width);
    for (const auto& towel : {openTowel_, closedTowel_}) setHome(towel, {0.1f * counterHeight, counterHeight});
    showTowelLifted(false);
}

void SinkTools::addSoapAndDryer() {
    const Size window = stage().windowSize();
    soap_ = add("saponetta_sinkpage.png", Soap, SinkDepth::Tools);
    scaleToWidth(soap_, 0.2f * window.width);
    setHome(soap_, {0.3f * window.width, soap_->getBoundingBox().size.height / 2});

    dryer_ = add("phon_sinkpage.png", HairDryer, SinkDepth::Tools);
    scaleToWidth(dryer_, 0.43f * window.width);
    setHome(dryer_, (aspectBand() == 1 ? Vec2(0.9f, 0.05f) : Vec2(0.8f, 0.025f)) * window.toVec2());
}

KORVO_TouchObjectShadow* SinkTools::tool(Kind kind) const {
    switch (kind) {
        case Towel: return openTowel_;
        case Toothbrush: return toothbrush_;
        case Soap: return soap_;
        default: return dryer_;
    }
}

Vec2 SinkTools::brushHead() const {
    return toothbrush_->convertToWorldSpace(pointIn(toothbrush_, 0.15f, 0.5f));
}

bool SinkTools::isAnyGoingHome() const {
    return std::ranges::any_of(KINDS, [this](Kind kind) { return washing::isFlyingHome(tool(kind)); });
}

void SinkTools::lift(KORVO_TouchObject* pressed) {
    // A tool in flight is no longer currentObject_, so it needs its own test: the resetButtons
    // that belongs to its flight would otherwise hide a newly lifted towel or toothbrush and put
    // it back home.
    if (currentObject_ || isAnyGoingHome()) return;
    const auto kind = static_cast<Kind>(pressed->getTag());
    setCurrentObject(tool(kind));
    setobjectPos(currentObject_->getInitialPosition());
    currentObject_->setCurrTouchId(pressed->getCurrTouchId());
    currentObject_->hideShadow();
    playSound(soundsOf(kind).lifted);

    if (kind == Towel) showTowelLifted(true);
    if (kind == Toothbrush) {
        showToothbrushLifted(true);
        startAnimSpazzolino();
    }
}

// Needs a held tool, as currentObject_ is used unchecked.
void SinkTools::putBack() {
    toothbrush_->stopActionByTag(WOBBLE_TAG);
    straightenToothbrush();
    washing::flyHome(
        currentObject_, objectPos_, [this] { resetButtons(); }, soundsOf(currentObject_->getTag()).backHome);
    // Cleared only now, because the flight and its sound are taken from the held tool and its
    // home.
    setCurrentObject(nullptr);
    setobjectPos({0, 0});
}

void SinkTools::startAnimSpazzolino() {
    straightenToothbrush();
    const float scale = toothbrush_->getScale();
    // One swing takes half a second. With a scale of 0.4 the height goes to 0.75 * 0.4 = 0.3 on
    // one side and back to 0.4 on the other, while the skew goes from (6, 3) to (-6, -3).
    const auto swing = [scale](float side, float squash) {
        return easeSineInOut(
            spawn(rotateTo(0.5f, 3), skewTo(0.5f, 6 * side, 3 * side), scaleTo(0.5f, scale, squash * scale)));
    };
    toothbrush_->runAction(forever(sequence(swing(1, 0.75f), swing(-1, 1))), WOBBLE_TAG);
}

void SinkTools::straightenToothbrush() {
    toothbrush_->setRotation(0);
    // The wobble never touches the glass, so it still has the scale that both were given at the
    // start.
    toothbrush_->setScale(emptyGlass_->getScale());
    toothbrush_->setSkewX(0);
    toothbrush_->setSkewY(0);
}

void SinkTools::showTowelLifted(bool lifted) {
    openTowel_->setVisible(lifted);
    closedTowel_->setVisible(!lifted);
}

void SinkTools::showToothbrushLifted(bool lifted) {
    toothbrush_->setVisible(lifted);
    emptyGlass_->setVisible(lifted);
    fullGlass_->setVisible(!lifted);
}

void SinkTools::resetButtons() {
    showTowelLifted(false);
    showToothbrushLifted(false);
    for (const Kind kind : KINDS) {
        tool(kind)->setPosition(tool(kind)->getInitialPosition());
        tool(kind)->showShadow();
    }
}
