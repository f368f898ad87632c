#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSettings.h"

namespace engine {

/// Emits small pictures from its position, from the moment it is on stage, and draws them all in one call.
class ParticleSystem : public Node {
public:
    /// What the particles already born move with.
    enum class PositionType {
        Free,      // Nothing: they stay where they are in the window.
        Relative,  // The emitter's parent.
        Grouped,   // The emitter.
    };

    /// A file that does not load is logged as missing, once, and gives a system that emits nothing.
    static ParticleSystem* create(const std::string& file);
    /// Without a texture the particles are soft dots.
    static ParticleSystem* create(const ParticleSettings& settings);
    /// Placed at the middle of the window's top edge.
    static ParticleSystem* createRain();
    static ParticleSystem* createFlower();

    /// Change these freely, at any time: `rain->settings().speed *= 2`.
    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }
    void setDuration(float seconds) { settings_.duration = seconds; }

    Texture* getTexture() const { return texture_; }
    /// A picture that does not load changes nothing.
    void setTexture(Texture* texture);
    void setTexture(const std::string& file);
    PositionType getPositionType() const { return positionType_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    /// The system then leaves its parent once it has stopped and its last particle has gone.
    void setAutoRemoveOnFinish(bool remove) { removesItself_ = remove; }

    /// These two begin and end the emission. Particles already born live out their lives.
    void restart();
    void stop() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }
    size_t getParticleCount() const { return particles_.size(); }

    void onEnter() override;
    void update(float seconds) override;

protected:
    void draw(DrawList& list, const Transform& toWorld) override;

private:
    struct Particle {
        /// Where the emitter was at the birth, in the space that the particle moves with.
        Vec2 birthplace;
        /// From the birthplace, in the emitter's space.
        Vec2 offset, velocity;
        float radialAcceleration, tangentialAcceleration;
        float startSize, endSize, startSpin, endSpin;
        Color4F startColor, endColor;
        float life, age;
    };

    /// From the emitter's space to the one that the particles move with.
    Transform toCarrier() const;
    void emit(float seconds);
    Particle newParticle(Vec2 birthplace) const;
    void advance(Particle& particle, float seconds) const;

    ParticleSettings settings_;
    RefPtr<Texture> texture_;
    std::vector<Particle> particles_;
    PositionType positionType_ = PositionType::Free;
    float elapsed_ = 0;
    float particlesDue_ = 0;
    bool emitting_ = true;
    bool removesItself_ = false;
};

}  // namespace engine
