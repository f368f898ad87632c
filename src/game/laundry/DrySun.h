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

    struct Colors {
        Color4F normal, hot;
    };

    RefPtr<KORVO_TouchObject> sun_;
    RefPtr<ParticleSystem> glow_;
    /// The cicadas' song, while the sun is held.
    LoopedSound cicadaSoundId_{"cicale_loop.mp3"};
    /// The glow's colour as loaded, and the same with more red for a held sun; each is both a start and an end colour.
    Colors sunColors_;
    float sunScale_ = 1;
    bool sunHeld_ = false;
};
