#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class PropertyList;

/// Each particle draws its own value, up to `variance` either side of `value`.
template <class T>
struct Varying {
    T value{};
    T variance{};

    Varying& operator*=(float factor) {
        value *= factor;
        variance *= factor;
        return *this;
    }
};

/// What a particle system emits, in points, seconds and degrees. But for `gravity` and `additive`, a change reaches
/// only the particles born after it.
struct ParticleSettings {
    static constexpr float ENDLESS = -1;
    /// Any negative end size keeps the start size, so it survives being scaled.
    static constexpr float SAME_AS_START = -1;

    /// What a file may ask for at most, far beyond any of the game's effects: more would fill the memory and the
    /// frame.
    static constexpr int MOST_PARTICLES = 10000;
    static constexpr float HIGHEST_RATE = 10000;

    int maxParticles = 0;
    /// The picture file that a new system loads.
    std::string texture;
    bool additive = false;
    /// Counts from the start or the last restart, so that a short one stops a system that has long been running.
    float duration = ENDLESS;
    /// Particles a second.
    float emissionRate = 0;
    Vec2 gravity{0, 0};
    Vec2 positionVariance{0, 0};
    Varying<float> life;
    /// Anticlockwise from the right.
    Varying<float> angle;
    Varying<float> speed;
    Varying<float> radialAcceleration;
    Varying<float> tangentialAcceleration;
    Varying<float> startSize;
    Varying<float> endSize{SAME_AS_START, 0};
    Varying<float> startSpin;
    Varying<float> endSpin;
    Varying<Color4F> startColor{{1, 1, 1, 1}, {}};
    Varying<Color4F> endColor{{1, 1, 1, 1}, {}};

    /// Nothing, and in `fault` why on one line, when the particle file cannot be read (see `PropertyList`). The count
    /// and the rate are held to `MOST_PARTICLES` and `HIGHEST_RATE`.
    static std::optional<ParticleSettings> load(const std::string& file, std::string& fault);
    static ParticleSettings from(const PropertyList& values);
    /// Pale blue drops that fall the height of `window` from a line as wide as it.
    static ParticleSettings rain(Size window);
    /// Coloured sparks that open out and curl round.
    static ParticleSettings flower();
};

}  // namespace engine
