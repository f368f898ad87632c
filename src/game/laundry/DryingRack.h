#pragma once

#include <array>
#include <vector>

#include "game/laundry/WetGarment.h"

/// The rack with its two lines and four pegs, and the garments that hang on it.
class DryingRack {
public:
    static constexpr int PEG_COUNT = 4;

    void addTo(Node* page);

    bool contains(Vec2 point) const { return rack_->containsTouchLocation(point); }
    float garmentWidth() const { return 1.75f * pegs_[0].closed->getBoundingBox().size.width; }
    /// Pegs are numbered from 1.
    Vec2 pegPoint(int number) const { return pegs_[number - 1].closed->getPosition(); }
    /// The highest number of a free peg; 0 when all are taken.
    int lastFreePeg() const;
    /// In the order of their pegs.
    std::vector<WetGarment> hangingGarments() const;

    /// Opens the free pegs near the finger. True when one is near enough to have taken the garment.
    bool offer(WetGarment garment, Vec2 finger);
    void closePegs();
    void unpeg(const WetGarment& garment);

private:
    struct Peg {
        RefPtr<Sprite> closed, open;
        WetGarment garment;
    };

    Sprite* addPart(const char* file, Vec2 place, int z);
    void addPeg(int number, const char* file, Vec2 place, int lineZ, float openSkew);

    RefPtr<KORVO_TouchObject> rack_;
    std::array<Peg, PEG_COUNT> pegs_;
};
