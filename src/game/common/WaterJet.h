#pragma once

#include "KORVO/Engine.h"
#include "engine/scene/ParticleSystem.h"

/// The water from a tap or a shower: it flows while that is open, and drips ever after.
class WaterJet {
public:
    /// Adds a flowing emitter to `parent`, fitted to the window. Whatever should hold for the flow as well is
    /// changed through `flowing()`, followed by `flow()`.
    WaterJet(Node* parent, int z, Vec2 position, const std::string& file, const std::string& texture,
             ParticleSystem::PositionType type);

    ParticleSettings& flowing() { return flowing_; }
    void flow();
    /// A drop now and then, straight down, from up to `spread` either side of the emitter.
    void drip(Vec2 spread = {0, 0});

private:
    RefPtr<ParticleSystem> emitter_;
    ParticleSettings flowing_;
};
