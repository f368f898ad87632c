#pragma once

#include "KORVO/Engine.h"

/// The dial at the top of the mud fight, which shows how often the screen has been hit.
class DirtGauge : public Node {
public:
    /// Sized and placed for the window, with its lights off.
    static DirtGauge* create() { return makeAndInit<DirtGauge>(); }
    bool init();

    /// Call every frame: the needle trembles.
    void show(int splats) { needle_->setRotation(splats * DEGREES_A_SPLAT * random::between(1, 1.05f)); }
    void blink();
    void fadeAway(float seconds);

private:
    static constexpr float DEGREES_A_SPLAT = 32;

    Sprite* addPicture(const char* file);

    Sprite* lights_ = nullptr;
    Sprite* needle_ = nullptr;
};
