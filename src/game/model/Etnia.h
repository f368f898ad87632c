#pragma once

/// Ethnicity, 1 to 4: the "E1" to "E4" in the names of pictures. 0 stands for no child yet.
using enEtnia = int;

constexpr enEtnia NO_ETNIA = 0;
constexpr enEtnia FIRST_ETNIA = 1;
constexpr enEtnia LAST_ETNIA = 4;

constexpr bool isValidEtnia(enEtnia etnia) {
    return etnia >= FIRST_ETNIA && etnia <= LAST_ETNIA;
}
