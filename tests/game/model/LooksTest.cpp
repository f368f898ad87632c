#include <gtest/gtest.h>

#include <climits>

#include "game/model/Category.h"
#include "game/model/Looks.h"
#include "game/model/modelCharacter.h"

namespace {

/// What the creator makes of a saved boy of the first skin who wears these objects, once it is made a girl.
Looks turnedGirl(std::initializer_list<std::pair<int, int>> worn) {
    modelCharacter saved("", 1);
    for (const auto& [id, idCategory] : worn)
        saved.objects.push_back(engine::makeRef<modelCharacterObject>(id, idCategory, 0, 0, 0));
    Looks looks;
    looks.readWornObjects(saved);
    looks.sex = Looks::GIRL;
    return looks;
}

}  // namespace

TEST(LooksTest, ATurnKeepsTheGarmentsVariantsAndDropsAnIdThatWouldNotFit) {
    const Looks kept = turnedGirl({{1103, category::TOP}, {902, category::BOTTOM}, {1002, category::HAIR}});
    EXPECT_EQ(kept.objectId(category::TOP), 1107);
    EXPECT_EQ(kept.objectId(category::BOTTOM), 906);
    EXPECT_EQ(kept.objectId(category::FOOTWEAR), 0);
    EXPECT_EQ(kept.hair, 2);

    // A saved file may hold anything. A variant is kept as it is, but the girl's id for one near the limit would not
    // fit in an int, and an id below the boy's first is none of his.
    const std::pair<int, int> strangeTops[] = {
        {INT_MAX, 0}, {INT_MAX - 3, 0}, {INT_MAX - 4, INT_MAX}, {1105, 1109}, {1100, 0}};
    for (const auto& [id, asGirl] : strangeTops) {
        const Looks strange = turnedGirl({{id, category::TOP}, {id, category::HAIR}});
        EXPECT_EQ(strange.objectId(category::TOP), asGirl) << id;
        EXPECT_EQ(strange.hair, 1) << id;
    }
}
