#pragma once

#include <map>
#include <string>

#include "game/model/Etnia.h"

class modelCharacter;

/// What the creator chooses, and the catalogue objects that follow from it.
struct Looks {
    static constexpr int BOY = 1, GIRL = 2;
    static constexpr int HAIR_STYLES = 4;

    int sex = BOY;
    enEtnia etnia = FIRST_ETNIA;
    int hair = 1;
    /// By category, which of the sex's garments is worn, from 1.
    std::map<int, int> variants;

    /// Takes the hair style and the garments from what a child of this sex and ethnicity wears.
    void readWornObjects(const modelCharacter& saved);
    /// 0 for a kind of garment that is not worn.
    int objectId(int idCategory) const;
    /// Such as "Orientale_Female_2".
    std::string analyticsLabel() const;

private:
    /// A category's ids count on from this one.
    int idBeforeFirst(int idCategory) const;
};
