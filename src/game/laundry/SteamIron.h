#pragma once

#include "KORVO/widgets/KORVO_TouchObject.h"
#include "engine/scene/ParticleSystem.h"

/// The iron: it follows a finger over the board, puffing steam, and goes back to its place when let go.
/// It has to be a member of its page.
class SteamIron {
public:
    static constexpr char PICTURE[] = "ferrostiro.png";

    /// The steam lies just behind the iron.
    void addTo(Node* page, float width, int z);

    Vec2 restingPlace() const { return ironRest_; }
    bool isIroning() const { return isIroning_; }
    /// What the iron smooths where it now is.
    Rect square() const;

    void press(Vec2 point);
    void slideTo(Vec2 point);
    void putBack();
    /// A puff of "vapore", steam.
    void startVapore();

private:
    void addSteam();

    RefPtr<KORVO_TouchObject> iron_;
    RefPtr<ParticleSystem> steam_;
    Vec2 ironRest_{0, 0};
    int ironSquare_ = 0;
    bool isIroning_ = false;
};
