/*
 * Runs a particle effect: an update ages and moves the living particles, drops those whose life is
 * over, and then emits new ones for the time that has passed. A particle keeps its birthplace in
 * the space that the position type selects and its offset in the node's own axes; drawing brings
 * the two together. Textures for the soft shapes are computed once and then found again in the
 * texture cache by their key, so each shape needs a key of its own.
 */
#include "engine/scene/ParticleSystem.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

/// A white picture whose alpha is `shape` at each point of the square from (-1, -1) to (1, 1), y up.
Texture* softTexture(const std::string& key, float (*shape)(Vec2)) {
    if (Texture* cached = textures().find(key)) return cached;
    constexpr int SIDE = 48;
    Image image(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            // Spreads the pixels over -1 to 1 and turns rows, counted from the top, into y up:
            // column 0 gives x = -1, row 0 gives y = 1.
            const Vec2 point = Vec2(x, SIDE - 1 - y) * (2.0f / (SIDE - 1)) - 1.0f;
            image.at(x, y) = withAlpha(WHITE, Color4F::toByte(shape(point)));
        }
    }
    return textures().add(key, std::move(image));
}

float softDot(Vec2 point) {
    // Gives 1 at half the radius, 0.5 at three quarters and 0 at the rim.
    return 2 * (1 - glm::length(point));
}

float drop(Vec2 point) {
    // The half width runs from 0.2 at the top to 0.8 at the bottom, which makes the point of the
    // drop.
    const float width = 0.5f - 0.3f * point.y;
    return 4 * (1 - glm::length(Vec2(point.x / width, point.y)));
}

float spark(Vec2 point) {
    // Powers below 1 hollow out the sides into a four-pointed star: (0.5, 0) gives about 1.8, but
    // (0.5, 0.5) about -1.4.
    return 5 * (1 - std::pow(std::abs(point.x), 0.65f) - std::pow(std::abs(point.y), 0.65f));
}

float spread(float value, float variance) {
    return value + variance * random::between(-1, 1);
}

float pick(const Varying<float>& varying) {
    return spread(varying.value, varying.variance);
}

Color4F pick(const Varying<Color4F>& color) {
    const auto part = [&](float Color4F::*component) {
        return std::clamp(spread(color.value.*component, color.variance.*component), 0.0f, 1.0f);
    };
    return {part(&Color4F::r), part(&Color4F::g), part(&Color4F::b), part(&Color4F::a)};
}

Color4F mix(const Color4F& a, const Color4F& b, float t) {
    return {std::lerp(a.r, b.r, t), std::lerp(a.g, b.g, t), std::lerp(a.b, b.b, t), std::lerp(a.a, b.a, t)};
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
    std::string fault;
    if (const auto settings = ParticleSettings::load(file, fault)) return create(*settings);
    log::missingAsset(file, fault);
    // Emits nothing and is over at once, so that one that removes itself when done goes too.
    return create(ParticleSettings{.duration = 0});
}

ParticleSystem* ParticleSystem::create(const ParticleSettings& settings) {
    auto* system = make<ParticleSystem>();
    system->settings_ = settings;
    if (!settings.texture.empty()) system->setTexture(settings.texture);
    // Stands in when no picture is named or none was obtained, since `setTexture` ignores null.
    if (!system->texture_) system->setTexture(softTexture("particle dot", softDot));
    return system;
}

ParticleSystem* ParticleSystem::createRain() {
    const Size window = stage().windowSize();
    ParticleSystem* rain = create(ParticleSettings::rain(window));
    rain->setTexture(softTexture("particle drop", drop));
    rain->setPosition(window.width / 2, window.height);
    return rain;
}

ParticleSystem* ParticleSystem::createFlower() {
    ParticleSystem* flower = create(ParticleSettings::flower());
    flower->setTexture(softTexture("particle spark", spark));
    return flower;
}

void ParticleSystem::setTexture(Texture* texture) {
    if (texture) texture_ = texture;
}

void ParticleSystem::setTexture(const std::string& file) {
    setTexture(textures().load(file));
}

void ParticleSystem::restart() {
    emitting_ = true;
    // Without this, a system whose duration has passed would stop again at the next update. Living
    // particles are kept.
    elapsed_ = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Needed at each entry, because a removal with cleanup drops the timer. The key is the same
    // each time, so timers do not pile up.
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    for (Particle& particle : particles_) advance(particle, seconds);
    // Keeps age below life for all that remain, which `draw` relies on when it divides by the
    // life.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (settings_.duration >= 0 && elapsed_ >= settings_.duration) stop();
    if (emitting_) {
        emit(seconds);
    } else if (removesItself_ && particles_.empty()) {
        // Waits for the last particle to die. The removed node lasts to the end of the frame, so
        // this call can still return.
        removeFromParent();
    }
}

// Leads from the node's space to the one in which birthplaces stay fixed: the world, the parent or
// the node itself.
Transform ParticleSystem::toCarrier() const {
    switch (positionType_) {
        case PositionType::Free: return getNodeToWorldTransform();
        case PositionType::Relative: return getNodeToParentTransform();
        case PositionType::Grouped: break;
    }
    return IDENTITY;
}

void ParticleSystem::emit(float seconds) {
    elapsed_ += seconds;
    // Fractions carry over: 24 a second at 60 frames a second adds 0.4 a frame, so the third frame
    // reaches 1.2, emits one and keeps 0.2.
    particlesDue_ += std::max(settings_.emissionRate, 0.0f) * seconds;
    const Vec2 birthplace = transformed(Vec2(0), toCarrier());
    for (; particlesDue_ >= 1 && std::ssize(particles_) < settings_.maxParticles; --particlesDue_) {
        const Particle particle = newParticle(birthplace);
        // One that draws no life is dropped but still uses up its turn, so the loop ends.
        if (particle.life > 0) particles_.push_back(particle);
    }
    // While the system is full, the backlog is cut to one particle, or a burst would follow as
    // soon as places came free.
    particlesDue_ = std::min(particlesDue_, 1.0f);
}

ParticleSystem::Particle ParticleSystem::newParticle(Vec2 birthplace) const {
    const ParticleSettings& s = settings_;
    const float angle = glm::radians(pick(s.angle));
    const float startSize = std::max(pick(s.startSize), 0.0f);
    // A negative end size takes over this particle's own drawn start size, so that one born at 27
    // stays at 27.
    return {.birthplace = birthplace,
            .offset = {spread(0, s.positionVariance.x), spread(0, s.positionVariance.y)},
            .velocity = Vec2(std::cos(angle), std::sin(angle)) * pick(s.speed),
            .radialAcceleration = pick(s.radialAcceleration),
            .tangentialAcceleration = pick(s.tangentialAcceleration),
            .startSize = startSize,
            .endSize = s.endSize.value < 0 ? startSize : std::max(pick(s.endSize), 0.0f),
            .startSpin = pick(s.startSpin),
            .endSpin = pick(s.endSpin),
            .startColor = pick(s.startColor),
            .endColor = pick(s.endColor),
            .life = pick(s.life),
            .age = 0};
}

void ParticleSystem::advance(Particle& particle, float seconds) const {
    const float distance = glm::length(particle.offset);
    // At its birthplace a particle has no outward direction, and dividing by the distance would
    // give not-a-number.
    const Vec2 outward = distance > 0 ? particle.offset / distance : Vec2(0);
    // A quarter turn anticlockwise: outward (1, 0) gives (0, 1).
    const Vec2 around(-outward.y, outward.x);
    particle.velocity +=
        (settings_.gravity + outward * particle.radialAcceleration + around * particle.tangentialAcceleration) *
        seconds;
    particle.offset += particle.velocity * seconds;
    particle.age += seconds;
}

void ParticleSystem::draw(DrawList& list, const Transform& toWorld) {
    const Material material{texture_, settings_.additive ? Blend::Additive : Blend::Normal};
    // Undoes the node's movement since the birth. If a free system has moved from (0, 0) to (10,
    // 0), an old birthplace at (0, 0) becomes (-10, 0) in the node's space and so stays put in the
    // world.
    const Transform fromCarrier = inverted(toCarrier());
    const Color4 tint = getDisplayedColor();
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        const float size = std::lerp(particle.startSize, particle.endSize, t);
        const Vec2 place = transformed(particle.birthplace, fromCarrier) + particle.offset;
        const Transform turn = rotation(std::lerp(particle.startSpin, particle.endSpin, t));
        // The particle's own space, turned and put in its place, multiplied out without the products by zero.
        const Transform placed(toWorld[0] * turn[0][0] + toWorld[1] * turn[0][1],
                               toWorld[0] * turn[1][0] + toWorld[1] * turn[1][1],
                               toWorld[0] * place.x + toWorld[1] * place.y + toWorld[2]);
        // The quad is centred on the particle's origin, so it spins about its middle.
        list.addQuad(material, placed, {-size / 2, -size / 2, size, size}, {0, 0, 1, 1},
                     mix(particle.startColor, particle.endColor, t).toBytes() * tint);
    }
}

}  // namespace engine
