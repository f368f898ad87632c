#pragma once

#include "game/common/GameManager.h"

/// The garments that a laundry page works on: those that wait for it in the ledger, as many as it has room for, or a
/// demonstration set when none waits.
class LaundryLoad {
public:
    LaundryLoad() = default;
    /// `waiting` is `Dirty` at the washing machine, `Washed` at the line and `Dried` at the ironing board.
    LaundryLoad(GameManager::DressState waiting, bool isFemale);

    /// What the page's basket starts with.
    const GameManager::Garments& garments() const { return garments_; }
    bool isDemo() const { return isDemo_; }

    /// These move one garment, or all that wait (also those left out of the basket), on to the next state.
    /// A demonstration leaves the ledger alone.
    void markDone(int idGarment) const;
    void markAllDone() const;

private:
    void addRandomGarments(int firstId, int count);
    GameManager::DressState nextState() const;

    GameManager::DressState waiting_ = GameManager::Dirty;
    GameManager::Garments garments_;
    bool isDemo_ = true;
};
