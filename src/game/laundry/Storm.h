#pragma once

#include <functional>
#include <vector>

#include "KORVO/widgets/KORVO_TouchObject.h"
#include "engine/scene/ParticleSystem.h"

/// The "nuvolone": a black cloud that rolls in, thunders and rains, and rolls on. It has to be a member of its page.
class Storm {
public:
    /// What a storm darkens, and whom it tells.
    struct Setting {
        Node* page = nullptr;
        Node* background = nullptr;
        Node* sun = nullptr;
        std::vector<Node*> clouds;
        std::function<void()> onStart, onThunder, onEnd;
    };

    void setUp(Setting setting) { setting_ = std::move(setting); }
    bool isRaining() const { return stormCloud_ != nullptr; }
    /// Does nothing during a storm, and for a while after one.
    void creaNuvolone();

private:
    void addCloud();
    void addRain();
    void addFog();
    /// "Tuoni" are thunderclaps.
    void startTuoni();
    void stopTuoni();
    void removeNuvolone();

    Setting setting_;
    WeakPtr<KORVO_TouchObject> stormCloud_;
    WeakPtr<ParticleSystem> rain_;
    WeakPtr<Sprite> fog_;
    bool stormsAllowed_ = true;
};
