#include "game/care/Shower.h"

#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "engine/actions/Actions.h"
#include "game/care/BathLayout.h"
#include "game/care/BathTub.h"
#include "game/common/Room.h"

namespace {

constexpr float DYING_SECONDS = 0.25f;

void freeze(ParticleSettings& settings) {
    settings.startSize.value /= 2;
    settings.endSize = settings.startSize;
    settings.startColor.value = settings.endColor.value = {0, 0, 1, 1};
}

}  // namespace

void Shower::build(Node* page, const Node* head, const BathTub* tub) {
    page_ = page;
    head_ = head->getBoundingBox();
    tub_ = tub;
}

void Shower::startDoccia(enTemperaturaVasca temperature) {
    sound_.start();
    if (jets_.empty()) addJets();
    for (WaterJet& jet : jets_) jet.flow();
    rinsing_ = true;
    setTemperature(temperature);
}

void Shower::addJets() {
    for (const int depth : {bath::BeforeChildDepth, bath::BehindChildDepth}) {
        WaterJet& jet = jets_.emplace_back(page_, depth, head_.at(0.5f, 0.325f), "CustomBurstPipe.plist", "goccia4.png",
                                           ParticleSystem::PositionType::Grouped);
        jet.flowing().emissionRate *= 0.7f;
        jet.flowing().life *= byAspect(1, 1, 1.2f, 1.2f);
    }
}

void Shower::stopDoccia() {
    for (WaterJet& jet : jets_) jet.drip(Vec2(0.4f, 0.1f) * head_.size.toVec2());
    docciaStopped();
    setTemperature(enTemperaturaVasca::Neutral);
}

void Shower::docciaStopped() {
    sound_.stop();
    playSound("doccia_end.mp3");
    rinsing_ = false;
}

void Shower::setTemperature(enTemperaturaVasca temperature) {
    temperature_ = temperature;
    for (const Cloud* cloud : {&steam_, &ice_}) {
        for (ParticleSystem* emitter : *cloud) emitter->setDuration(DYING_SECONDS);
    }
    if (temperature == enTemperaturaVasca::Hot) startVapore();
    if (temperature == enTemperaturaVasca::Cold) startCristalli();
}

void Shower::startVapore() {
    raise(steam_, "vapore.png", nullptr);
}

void Shower::startCristalli() {
    raise(ice_, "cristalloGhiaccio.png", freeze);
}

void Shower::raise(Cloud& cloud, const std::string& texture, void (*adjust)(ParticleSettings&)) {
    while (cloud.size() < 2) {
        ParticleSystem* emitter = cloud.emplace_back(addCloudEmitter(cloud.empty()));
        emitter->setTexture(texture);
        if (adjust) adjust(emitter->settings());
        room::scaleMotionToWindow(emitter->settings());
        room::scaleSizesToWindow(emitter->settings());
    }
    for (ParticleSystem* emitter : cloud) {
        emitter->setDuration(ParticleSettings::ENDLESS);
        emitter->restart();
    }
}

/// The two of a pair sway across the tub against each other.
ParticleSystem* Shower::addCloudEmitter(bool beforeChild) const {
    const Vec2 swing{0.33f * tub_->box().size.width, 0};
    Action* right = easeSineInOut(moveBy(0.25f, swing));
    Action* left = easeSineInOut(moveBy(0.5f, -swing));

    auto* emitter = ParticleSystem::create("Steam.plist");
    emitter->setPosition(tub_->pointAt(beforeChild ? 0.33f : 0.67f, 0.5f));
    emitter->runAction(forever(beforeChild ? sequence(right, left) : sequence(left, right)));
    page_->addChild(emitter, beforeChild ? bath::BeforeChildDepth : bath::BehindChildDepth);
    return emitter;
}
