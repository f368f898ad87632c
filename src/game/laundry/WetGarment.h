#pragma once

#include "engine/scene/ParticleSystem.h"
#include "game/child/DressObject.h"

/// A garment at the drying line: grey, stretched and dripping by how wet it is. This is only a handle, and may be
/// empty; the wetness is the sprite's tag and the drip its user data.
class WetGarment {
public:
    WetGarment() = default;
    /// Soaks `sprite`, which is `width` wide when dry, and adds it to the page, wobbling as it is carried.
    WetGarment(Node* page, DressObject* sprite, float width);

    explicit operator bool() const { return sprite_ != nullptr; }
    DressObject* sprite() const { return sprite_; }
    bool isDry() const { return sprite_->getTag() <= 0; }

    void carryBy(Vec2 offset);
    void hangAt(Vec2 peg, int z);
    void remove();

    /// One frame of each weather.
    void takeRain();
    void takeSun();

    /// "Vapore" is steam.
    void startVapore();
    void stopVapore();
    void stopDripping();

private:
    int fullWetness() const;
    ParticleSystem* drip() const;
    void addDrip(Node* page);
    void addSteam(int tag, int z, float across, float firstSwaySeconds, float secondSwaySeconds);
    void setWetness(int wetness);

    WeakPtr<DressObject> sprite_;
    float dryScale_ = 1;
};
