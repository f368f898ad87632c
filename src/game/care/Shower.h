#pragma once

#include <vector>

#include "game/common/LoopedSound.h"
#include "game/common/WaterJet.h"

class BathTub;

/// The water's temperature.
enum class enTemperaturaVasca { Neutral = 0, Cold = 1, Hot = 2 };

/// The shower ("doccia"), with the steam ("vapore") or the ice crystals ("cristalli") that its water raises.
/// Each effect is a pair of emitters, one in front of the child and one behind, made when first needed.
class Shower {
public:
    /// `page` holds the head and the tub, and this shower too.
    void build(Node* page, const Node* head, const BathTub* tub);

    void startDoccia(enTemperaturaVasca temperature);
    /// It drips from then on, and the steam or the ice dies away.
    void stopDoccia();

    enTemperaturaVasca temperature() const { return temperature_; }
    /// From the start until it is stopped or has nothing left to rinse.
    bool isRinsing() const { return rinsing_; }
    void finishRinsing() { rinsing_ = false; }

private:
    using Cloud = std::vector<RefPtr<ParticleSystem>>;

    void addJets();
    void docciaStopped();
    void setTemperature(enTemperaturaVasca temperature);
    void startVapore();
    void startCristalli();
    void raise(Cloud& cloud, const std::string& texture, void (*adjust)(ParticleSettings&));
    ParticleSystem* addCloudEmitter(bool beforeChild) const;

    Node* page_ = nullptr;
    const BathTub* tub_ = nullptr;
    Rect head_;
    std::vector<WaterJet> jets_;
    Cloud steam_;
    Cloud ice_;
    LoopedSound sound_{"doccia_loop.mp3"};
    enTemperaturaVasca temperature_ = enTemperaturaVasca::Neutral;
    bool rinsing_ = false;
};
