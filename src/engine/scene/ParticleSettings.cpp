/*
 * Builds particle settings from a property list, or from the numbers of two built-in effects. The
 * `read` helpers pass a field's present value as the fallback, so an entry that gives no number
 * leaves the default in place. The order in `from` matters: the count and the life must be known
 * before the emission rate is derived from them, and the file's own rate is read after that so
 * that it wins.
 */
#include "engine/scene/ParticleSettings.h"

#include <algorithm>

#include "engine/platform/PropertyList.h"

namespace engine {
namespace {

void read(const PropertyList& entry, float& value) {
    value = entry.number(value);
}

void read(const PropertyList& entry, Vec2& value) {
    value = {entry.at(0).number(value.x), entry.at(1).number(value.y)};
}

void read(const PropertyList& entry, Color4F& value) {
    value = {entry.at(0).number(value.r), entry.at(1).number(value.g), entry.at(2).number(value.b),
             entry.at(3).number(value.a)};
}

template <class T>
void read(const PropertyList& file, const std::string& key, Varying<T>& varying) {
    // The key "life" takes its spread from "lifeVariance".
    read(file[key], varying.value);
    read(file[key + "Variance"], varying.variance);
}

/// Not a number reads as none.
float heldTo(float number, float most) {
    return number > 0 ? std::min(number, most) : 0;
}

}  // namespace

std::optional<ParticleSettings> ParticleSettings::load(const std::string& file, std::string& fault) {
    const std::optional<PropertyList> list = PropertyList::load(file, fault);
    return list ? std::optional(from(*list)) : std::nullopt;
}

ParticleSettings ParticleSettings::from(const PropertyList& values) {
    ParticleSettings settings;
    // Held to the limit before the cast, since converting a float beyond the range of int is
    // undefined.
    settings.maxParticles = static_cast<int>(heldTo(values["maxParticles"].number(), MOST_PARTICLES));
    settings.texture = values["texture"].text();
    settings.additive = values["additive"].flag();
    read(values["duration"], settings.duration);
    read(values["gravity"], settings.gravity);
    read(values["positionVariance"], settings.positionVariance);
    read(values, "life", settings.life);
    read(values, "angle", settings.angle);
    read(values, "speed", settings.speed);
    read(values, "radialAcceleration", settings.radialAcceleration);
    read(values, "tangentialAcceleration", settings.tangentialAcceleration);
    read(values, "startSize", settings.startSize);
    read(values, "endSize", settings.endSize);
    read(values, "startSpin", settings.startSpin);
    read(values, "endSpin", settings.endSpin);
    read(values, "startColor", settings.startColor);
    read(values, "endColor", settings.endColor);
    // The rate that keeps the system just full: 100 particles living 4 seconds need 25 a second.
    // Without a positive life the rate stays 0 unless the file gives one.
    if (settings.life.value > 0) settings.emissionRate = settings.maxParticles / settings.life.value;
    read(values["emissionRate"], settings.emissionRate);
    // Covers the derived rate as well, which a short life can push too high: 10000 particles
    // living 0.1 seconds would ask for 100000 a second.
    settings.emissionRate = heldTo(settings.emissionRate, HIGHEST_RATE);
    return settings;
}

ParticleSettings ParticleSettings::rain(Size window) {
    // About 120 * 3.5 = 420 drops are alive at once, so the limit of 600 does not interrupt the
    // flow.
    return {.maxParticles = 600,
            .emissionRate = 120,
            .gravity = {0, -60},
            .positionVariance = {window.width / 2, 0},
            .life = {3.5f, 0},
            .angle = {-90, 2},
            .speed = {0.3f * window.height, 0.05f * window.height},
            .startSize = {10, 3},
            .startColor = {{0.7f, 0.86f, 1, 1}, {}},
            .endColor = {{0.7f, 0.86f, 1, 0.8f}, {}}};
}

ParticleSettings ParticleSettings::flower() {
    // A spread of 180 either side of 90 covers the full circle. The negative radial acceleration
    // pulls the sparks back towards their birthplace.
    return {.maxParticles = 120,
            .emissionRate = 24,
            .life = {3, 0.5f},
            .angle = {90, 180},
            .speed = {110, 25},
            .radialAcceleration = {-70, 0},
            .tangentialAcceleration = {30, 0},
            .startSize = {30, 8},
            .endSize = {14, 4},
            .endSpin = {0, 120},
            .startColor = {{1, 0.8f, 0.4f, 1}, {0, 0.2f, 0.4f, 0}},
            .endColor = {{1, 0.7f, 0.7f, 0.2f}, {0, 0.25f, 0.3f, 0}}};
}

}  // namespace engine
