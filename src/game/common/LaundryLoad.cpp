/*
 * Chooses what a laundry station works on and reports progress to the ledger. The constructor
 * takes the waiting garments or, if there are none, draws a random set, and then trims to the
 * station's size. Since isDemo_ is settled before the drawing, drawn garments never reach the
 * ledger.
 */
#include "game/common/LaundryLoad.h"

namespace {

/// The boys' garments of a kind have consecutive ids, and the girls' follow them.
constexpr int VARIANTS = 4;
constexpr int FIRST_TOP = 1101;
constexpr int FIRST_BOTTOM = 901;
constexpr int FIRST_FOOTWEAR = 501;

/// A station's demonstration set, which just fills it.
struct Outfit {
    int tops, bottoms, footwear;

    int size() const { return tops + bottoms + footwear; }
};

Outfit fullLoad(GameManager::DressState waiting) {
    switch (waiting) {
        case GameManager::Dirty: return {1, 2, 2};
        case GameManager::Washed: return {1, 2, 1};
        default: return {1, 1, 1};
    }
}

}  // namespace

LaundryLoad::LaundryLoad(GameManager::DressState waiting, bool isFemale)
    : waiting_(waiting), garments_(GameManager::sharedInstance()->getVestiti(waiting)), isDemo_(garments_.empty()) {
    const Outfit full = fullLoad(waiting);
    if (isDemo_) {
        // A girl's tops are drawn from 1105 to 1108, a boy's from 1101 to 1104.
        const int offset = isFemale ? VARIANTS : 0;
        addRandomGarments(FIRST_TOP + offset, full.tops);
        addRandomGarments(FIRST_BOTTOM + offset, full.bottoms);
        addRandomGarments(FIRST_FOOTWEAR + offset, full.footwear);
    }
    while (std::ssize(garments_) > full.size()) garments_.erase(garments_.begin());
}

void LaundryLoad::addRandomGarments(int firstId, int count) {
    // Counts distinct ids: a repeated draw overwrites its entry and the loop goes on. `count` must
    // therefore not exceed VARIANTS, or the loop would never end.
    const size_t wanted = garments_.size() + count;
    while (garments_.size() < wanted) garments_[firstId + random::below(VARIANTS)] = waiting_;
}

GameManager::DressState LaundryLoad::nextState() const {
    // Except for the last step, this relies on the order of the enum's values.
    return waiting_ == GameManager::Dried ? GameManager::Clean : static_cast<GameManager::DressState>(waiting_ + 1);
}

void LaundryLoad::markDone(int idGarment) const {
    if (!isDemo_) GameManager::sharedInstance()->updateVestito({idGarment, nextState()});
}

void LaundryLoad::markAllDone() const {
    if (!isDemo_) GameManager::sharedInstance()->updateVestiti(waiting_, nextState());
}
