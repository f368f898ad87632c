#pragma once

#include "KORVO/widgets/KORVO_TouchObject.h"
#include "engine/scene/ParticleSystem.h"
#include "game/common/LoopedSound.h"

/// The sun over the drying line. While it is held it swells, its glow is hot and the cicadas sing.
class DrySun {
public:
    void addTo(Node* page, Selector onPress, Selector onRelease);

    Node* sprite() const { return sun_; }
    bool isHeld() const { return sunHeld_; }
    void hold();
    void release();

private:
    void addGlow();
    void setGlowColor(Color4F color);
    void resize(Action* change);
    void stopCicadas();

    RefPtr<KORVO_TouchObject> sun_;
    RefPtr<ParticleSystem> glow_;
    LoopedSound cicadas_{"cicale_loop.mp3"};
    Color4F normalGlow_, hotGlow_;
    float sunScale_ = 1;
    bool sunHeld_ = false;
};
