/*
 * Translates between a look and catalogue ids, in both directions. `idBeforeFirst` holds the
 * numbering on which the rest depends: `objectId` adds a choice to it, while `has` and
 * `readWornObjects` subtract it from a stored id. `shownBy` finds the look that a saved child's
 * pieces fit best, and `dress` writes a look back into the child. The sex and ethnicity have to be
 * set before `readWornObjects`, because they decide where the ids start.
 */
#include "game/model/Looks.h"

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

#include "engine/core/Text.h"
#include "game/model/Category.h"
#include "game/model/modelCharacter.h"

namespace {

/// The pieces that follow from the sex and the ethnicity, in the order of their ids.
constexpr int BODY_PIECES[] = {category::HEAD, category::EYES, category::EXPRESSION, category::HAIR, category::BODY};

bool isGarment(int idCategory) {
    return std::ranges::count(category::GARMENTS, idCategory) > 0;
}

bool isBodyPiece(int idCategory) {
    return std::ranges::count(BODY_PIECES, idCategory) > 0;
}

}  // namespace

// Each sex has four ids in a row, one for each ethnicity, but hair has sixteen, four styles for
// each ethnicity. A girl of ethnicity 3 gets 4 * 3 + 16 * 2 + 980 = 1024 for hair, so her second
// style is 1026.
int Looks::idBeforeFirst(int idCategory) const {
    switch (idCategory) {
        case category::HEAD: return 100;
        case category::BODY: return 4 * sex + 1996;
        case category::EYES: return 4 * sex + 696;
        case category::EXPRESSION: return 4 * sex + 796;
        case category::HAIR: return 4 * etnia + 16 * sex + 980;
        case category::FOOTWEAR: return 4 * sex + 496;
        case category::TOP: return 4 * sex + 1096;
        case category::BOTTOM: return 4 * sex + 896;
        default: return 0;
    }
}

bool Looks::has(const modelCharacterObject& piece) const {
    if (piece.idcat != category::HAIR) return isBodyPiece(piece.idcat) && piece.idobj == objectId(piece.idcat);
    // Subtracts in 64 bits, since a saved id may be near the lowest integer.
    const long long style = static_cast<long long>(piece.idobj) - idBeforeFirst(category::HAIR);
    return style >= 1 && style <= HAIR_STYLES;
}

Looks Looks::shownBy(const modelCharacter& saved) {
    std::vector<Looks> looks;
    for (const int sex : {BOY, GIRL})
        for (enEtnia etnia = FIRST_ETNIA; etnia <= LAST_ETNIA; ++etnia) looks.push_back({.sex = sex, .etnia = etnia});
    const int savedSex = saved.getIsFemale() ? GIRL : BOY;
    const auto weight = [&](const Looks& candidate) {
        const auto pieces =
            std::ranges::count_if(saved.objects, [&](const auto& piece) { return candidate.has(*piece); });
        // One piece outweighs the stored sex and ethnicity together.
        return 4 * pieces + 2 * (candidate.sex == savedSex) + (candidate.etnia == saved.getEtnia());
    };
    // The first of equal candidates wins: with no pieces and a stored ethnicity of 0, a girl is
    // taken as ethnicity 1.
    Looks shown = *std::ranges::max_element(looks, {}, weight);
    // The child showed the last hair it put on, of whatever look.
    for (const auto& piece : saved.objects) {
        // The hair ids of the eight looks do not overlap, so one id names one style; without a
        // known hair the style stays 1.
        for (const Looks& other : looks) {
            if (piece->idcat == category::HAIR && other.has(*piece))
                shown.hair = piece->idobj - other.idBeforeFirst(category::HAIR);
        }
    }
    return shown;
}

void Looks::dress(modelCharacter& saved) const {
    saved.setIsFemale(sex == GIRL);
    saved.setEtnia(etnia);
    std::set<int> dressed;
    // The first piece of a category keeps its place in the list, its position and its depth, and
    // only its id changes; later ones of that category go.
    std::erase_if(saved.objects, [&](const auto& piece) {
        if (!isBodyPiece(piece->idcat)) return false;
        if (!dressed.insert(piece->idcat).second) return true;
        piece->idobj = objectId(piece->idcat);
        return false;
    });
    for (const int idCategory : BODY_PIECES) {
        if (!dressed.contains(idCategory))
            saved.objects.push_back(engine::makeRef<modelCharacterObject>(objectId(idCategory), idCategory, 0, 0, 0));
    }
}

void Looks::readWornObjects(const modelCharacter& saved) {
    for (const auto& object : saved.objects) {
        // For a boy's top the first id is 1101, so 1103 is variant 3. Kinds that the child does
        // not wear keep the values they had here.
        const int first = idBeforeFirst(object->idcat) + 1;
        if (object->idobj < first) continue;
        const int number = object->idobj - first + 1;
        if (object->idcat == category::HAIR && number <= HAIR_STYLES) hair = number;
        if (isGarment(object->idcat)) variants[object->idcat] = number;
    }
}

int Looks::objectId(int idCategory) const {
    if (isGarment(idCategory)) {
        if (!variants.contains(idCategory)) return 0;
        // A saved file may hold any id, and the other sex's id for its variant may not fit: no catalogue has that.
        const long long id = static_cast<long long>(idBeforeFirst(idCategory)) + variants.at(idCategory);
        return id <= std::numeric_limits<int>::max() ? static_cast<int>(id) : 0;
    }
    return idBeforeFirst(idCategory) + (idCategory == category::HAIR ? hair : etnia);
}

std::string Looks::analyticsLabel() const {
    constexpr const char* WORDS[] = {"Caucasico", "Africano", "Orientale", "Mulatto"};
    // An invalid ethnicity takes the first word, which keeps the index inside the array.
    return engine::format("%s_%s_%d", WORDS[isValidEtnia(etnia) ? etnia - FIRST_ETNIA : 0],
                          sex == GIRL ? "Female" : "Male", hair);
}
