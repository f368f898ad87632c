/*
 * Gives the laundry tests shared ways to fill the garment ledger, open a station and read its
 * pictures and baskets.
 */
#pragma once

#include "game/common/CestaObject.h"
#include "game/common/GameManager.h"
#include "support/EngineTest.h"

/// What the tests of the three laundry stations share.
class LaundryPageTest : public GameTest {
protected:
    using GameTest::GameTest;

    static GameManager& manager() { return *GameManager::sharedInstance(); }
    static Node* picture(const std::string& pattern) { return Player::findPicture(pattern).value().node; }
    static int inBasket(const std::string& basket) {
        // The cast is unchecked, so the name must belong to a basket's picture.
        return static_cast<CestaObject*>(picture(basket))->getNumberOfObjects();
    }

    static long count(const std::string& pattern) {
        return std::ranges::count_if(Player::pictures(),
                                     [&](const auto& sight) { return matches(pattern, sight.name); });
    }

    void openWith(GameManager::SceneTypes scene, const std::vector<int>& garments, GameManager::DressState state) {
        player();
        // The ledger is filled before the page opens, so that its basket can be loaded from these
        // garments.
        for (const int id : garments) manager().updateVestito({id, state});
        play(format("page %d \n await input", scene));
    }
};
