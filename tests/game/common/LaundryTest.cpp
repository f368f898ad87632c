/*
 * Follows garments through the laundry: a ledger of ids and states, the load a station takes from
 * it, and the basket a load can be dragged from. The first test fills the ledger and lets each
 * load write back to it; the second leaves it empty, so the load is made up from the child's
 * pieces. The third drives a basket alone, with pairs of id and state.
 */
#include "game/ChildTest.h"
#include "game/common/CestaObject.h"
#include "game/common/LaundryLoad.h"

using LaundryTest = ChildTest;
using enum GameManager::DressState;

TEST_F(LaundryTest, EachStationTakesTheLargestIdsAndMovesThemAllOn) {
    for (int id = 1; id <= 7; ++id) game().updateVestito({id, Dirty});
    game().updateVestito({9, Clean});

    // With ids 1 to 7 waiting and room for 5, 4 and 3, the loads begin at 3, 4 and 5, which is 8 -
    // room.
    for (const auto& [waiting, room] : {std::pair{Dirty, 5}, {Washed, 4}, {Dried, 3}}) {
        const LaundryLoad load(waiting, false);
        EXPECT_EQ(std::ssize(load.garments()), room);
        EXPECT_THAT(*load.garments().begin(), Pair(8 - room, waiting));
        load.markDone(7);
        EXPECT_EQ(game().getVestiti(waiting).size(), 6u);
        // Garments the load had no room for move on too, so the next station again finds seven.
        load.markAllDone();
        EXPECT_THAT(game().getVestiti(waiting), IsEmpty());
    }
    EXPECT_EQ(game().updateVestiti(Clean, Dirty), 8);
    EXPECT_EQ(game().findVestito(9).state, Dirty);
    game().resetVestitiSessione();
    EXPECT_TRUE(game().findVestito(9).absent);
}

TEST_F(LaundryTest, ADemonstrationShowsTheChildsOwnGarmentsAndLeavesTheLedgerAlone) {
    CharacterNode* child = game().loadCharacterNode();
    const std::pair<GameManager::DressState, std::vector<int>> stations[] = {
        {Dirty, {5, 5, 7, 7, 6}}, {Washed, {5, 7, 7, 6}}, {Dried, {5, 7, 6}}};
    for (const auto& [waiting, expected] : stations) {
        for (const bool isFemale : {false, true}) {
            const LaundryLoad load(waiting, isFemale);
            std::vector<int> categories;
            for (const auto& [id, state] : load.garments()) {
                const DressObject* garment = child->getObject(id);
                EXPECT_THAT(garment->getfilename(), testing::HasSubstr(isFemale ? "_F_" : "_M_"));
                categories.push_back(garment->getIdCategory());
                // In a demonstration this must write nothing, or the id would turn up in the
                // ledger.
                load.markDone(id);
                EXPECT_TRUE(game().findVestito(id).absent);
            }
            EXPECT_EQ(categories, expected);
        }
    }
}

TEST_F(LaundryTest, ABasketGivesBackTheLargestIdFirstAndShowsHowFullItIs) {
    auto* basket = CestaObject::create(cestaType::RisingPile, "cesto_BedroomPage.png", "cestoTop_BedroomPage.png",
                                       "vestiti_BedroomPage.png", 3, {});
    basket->setPosition(300, 300);
    scene()->addChild(basket);
    const auto pileShare = [&] {
        const auto pile = Player::findPicture("vestiti_*");
        return pile ? pile->box.size.width / basket->getContentSize().width : 0;
    };
    EXPECT_EQ(pileShare(), 0);

    basket->pushObject({3, Dirty});
    // The same id again replaces the state instead of adding a garment, so the basket holds one of
    // its three.
    basket->pushObject({3, Washed});
    EXPECT_EQ(basket->getCurrentState(), CestaObject::PartlyFilled);
    EXPECT_NEAR(pileShare(), 0.75f * 0.95f, 0.001f);

    // 17 and 9 fill the basket. 20 is then refused, and 9 keeps Dirty because a full basket takes
    // no new state either.
    for (const auto& garment : {std::pair{17, Dirty}, {9, Dirty}, {20, Dirty}, {9, Dried}}) basket->pushObject(garment);
    EXPECT_EQ(basket->getCurrentState(), CestaObject::Full);
    EXPECT_NEAR(pileShare(), 0.75f, 0.001f);

    for (const auto& garment : {std::pair<int, int>{17, Dirty}, {9, Dirty}, {3, Washed}, {-1, -1}})
        EXPECT_EQ(basket->popObject(), garment);
    EXPECT_EQ(basket->getCurrentState(), CestaObject::Empty);
    EXPECT_EQ(pileShare(), 0);
}
