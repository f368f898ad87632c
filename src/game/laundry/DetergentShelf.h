#pragma once

#include <array>

#include "KORVO/widgets/KORVO_TouchObjectShadow.h"

/// The three detergents. Each is two bottles: a closed one that stands on the shelf, and an open one, tagged with the
/// detergent's number, that takes its place in the player's hand.
class DetergentShelf {
public:
    enum Detergent : int { None = -1, Green = 1, Pink = 2, Poison = 3 };
    static constexpr int FLIGHT_TAG = 6954;

    static Color3 colorOf(Detergent detergent);
    static std::string openPictureOf(Detergent detergent);

    /// The bottles stand in a random order. An open one is at depth `carriedZ`.
    void addTo(Node* page, int carriedZ);

    /// The closed bottle under the point, if any.
    Detergent detergentAt(Vec2 point) const;
    bool isBottleFlying() const;
    /// Swaps the closed bottle for the open one, which comes to the front.
    KORVO_TouchObject* take(Detergent detergent);
    /// The open bottle flies back to the shelf: after a release, and after a cancelled touch.
    void putBack(Detergent detergent);
    void dropBack(Detergent detergent);

    // In the window's points.
    Vec2 spoutOf(Detergent detergent) const;
    /// The middle of the bottle as it stands on the shelf.
    Vec2 middleOf(Detergent detergent) const;

private:
    struct Bottle {
        RefPtr<KORVO_TouchObjectShadow> open, closed;
        /// Its place on the shelf: `detergentHome1` to `detergentHome3` by the bottle's number.
        Vec2 detergentHome{0, 0};
    };

    const Bottle& bottle(Detergent detergent) const { return bottles_[detergent - 1]; }
    void addBottles(Node* page, const Node* shelf, int carriedZ);
    void addPoisonSigns();
    void fly(Detergent detergent, Vec2 target, float seconds);
    void restoreBottles();
    void pulsePoisonSign();

    std::array<Bottle, 3> bottles_;
    RefPtr<Sprite> poisonSign_;
    float toxicScale_ = 1;
};
