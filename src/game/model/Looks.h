#pragma once

#include <map>
#include <string>

#include "game/model/Etnia.h"

class modelCharacter;
struct modelCharacterObject;

/// What the creator chooses, and the catalogue objects that follow from it.
struct Looks {
    static constexpr int BOY = 1, GIRL = 2;
    static constexpr int HAIR_STYLES = 4;

    int sex = BOY;
    enEtnia etnia = FIRST_ETNIA;
    int hair = 1;
    /// By category, which of the sex's garments is worn, from 1.
    std::map<int, int> variants;

    /// What a saved child's head, body, eyes, mouth and hair show. The pieces are what the child has been seen as, and
    /// what the game always writes together with the sex and the ethnicity, so they decide: the look that most of them
    /// belong to, the stored sex and then the stored ethnicity settling a tie. The hair keeps its style.
    static Looks shownBy(const modelCharacter& saved);
    /// Gives the child this sex and ethnicity, and this look's head, body, eyes, mouth and hair in place of any
    /// other, missing or repeated one. Its garments stay as they are.
    void dress(modelCharacter& saved) const;

    /// Takes the hair style and the garments from what a child of this sex and ethnicity wears.
    void readWornObjects(const modelCharacter& saved);
    /// 0 for a kind of garment that is not worn.
    int objectId(int idCategory) const;
    /// Such as "Orientale_Female_2".
    std::string analyticsLabel() const;

private:
    /// A category's ids count on from this one.
    int idBeforeFirst(int idCategory) const;
    /// Whether the piece is this look's own, of any hair style.
    bool has(const modelCharacterObject& piece) const;
};
