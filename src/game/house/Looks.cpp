/*
 * Translates between a child's choices and catalogue ids. Both directions rest on idBeforeFirst:
 * readWornObjects subtracts that base from a worn id to get a number from 1, and objectId adds the
 * number back. The base depends on sex and ethnicity, so these have to be set before the saved
 * objects are read.
 */
#include "game/house/Looks.h"

#include <algorithm>
#include <limits>

#include "engine/core/Text.h"
#include "game/model/Category.h"
#include "game/model/modelCharacter.h"

namespace {

bool isGarment(int idCategory) {
    return std::ranges::count(category::GARMENTS, idCategory) > 0;
}

}  // namespace

int Looks::idBeforeFirst(int idCategory) const {
    switch (idCategory) {
        case category::HEAD: return 100;
        case category::BODY: return 4 * sex + 1996;
        case category::EYES: return 4 * sex + 696;
        case category::EXPRESSION: return 4 * sex + 796;
        // Hair takes four ids per ethnicity and sixteen per sex: a girl of ethnicity 3 has 12 + 32
        // + 980 = 1024, so her styles are 1025 to 1028.
        case category::HAIR: return 4 * etnia + 16 * sex + 980;
        case category::FOOTWEAR: return 4 * sex + 496;
        case category::TOP: return 4 * sex + 1096;
        case category::BOTTOM: return 4 * sex + 896;
        default: return 0;
    }
}

void Looks::readWornObjects(const modelCharacter& saved) {
    for (const auto& object : saved.objects) {
        const int first = idBeforeFirst(object->idcat) + 1;
        // Ids below the range belong to no choice here. For a boy's top the first id is 1101, so
        // 1103 gives number 3.
        if (object->idobj < first) continue;
        const int number = object->idobj - first + 1;
        // A style outside 1 to 4 is ignored and the present one stays.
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
    // Apart from hair, the ethnicity is the number: a girl's eyes for ethnicity 3 are 704 + 3 =
    // 707.
    return idBeforeFirst(idCategory) + (idCategory == category::HAIR ? hair : etnia);
}

std::string Looks::analyticsLabel() const {
    constexpr const char* WORDS[] = {"Caucasico", "Africano", "Orientale", "Mulatto"};
    // An invalid ethnicity gets the first word, which keeps the index inside the array.
    return engine::format("%s_%s_%d", WORDS[isValidEtnia(etnia) ? etnia - FIRST_ETNIA : 0],
                          sex == GIRL ? "Female" : "Male", hair);
}
