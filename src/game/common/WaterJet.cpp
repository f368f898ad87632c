/*
 * Runs one emitter as a full jet or as single drops. The constructor fits the file's settings to
 * the window once and keeps them in flowing_; drip() changes only the emitter's copy, so flow()
 * restores everything.
 */
#include "game/common/WaterJet.h"

#include "game/common/Room.h"

WaterJet::WaterJet(Node* parent, int z, Vec2 position, const std::string& file, const std::string& texture,
                   ParticleSystem::PositionType type)
    : emitter_(ParticleSystem::create(file)), flowing_(emitter_->settings()) {
    flowing_.duration = ParticleSettings::ENDLESS;
    flowing_.gravity *= room::windowScale();
    room::scaleMotionToWindow(flowing_);
    room::scaleSizesToWindow(flowing_);
    flow();

    emitter_->setTexture(texture);
    emitter_->setPositionType(type);
    emitter_->setPosition(position);
    parent->addChild(emitter_, z);
}

void WaterJet::flow() {
    emitter_->settings() = flowing_;
}

void WaterJet::drip(Vec2 spread) {
    ParticleSettings& settings = emitter_->settings();
    // A rate of 2000 falls to between 1 and 3.
    settings.emissionRate = flowing_.emissionRate * random::between(0.0005f, 0.0015f);
    settings.radialAcceleration = {0, 0};
    settings.positionVariance = spread;
    // Straight down, without variance.
    settings.angle = {-90, 0};
}
