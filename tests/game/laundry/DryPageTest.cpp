/*
 * Plays the drying room: garments are dragged from the basket to pegs, dried by holding the sun
 * and soaked again by a storm. A garment's tag counts down from 7000 as it dries, its colour
 * brightens with it, and the ledger is written as garments finish. Clouds and storms come by
 * themselves, so the tests open the page with the clouds stopped and call a storm when they want
 * one. Several fingers are used at once; the number after a touch command names the finger.
 */
#include <set>

#include "game/laundry/DriftingCloud.h"
#include "game/laundry/LaundryPageTest.h"

namespace {

constexpr char BASKET[] = "cestaBase_DryPage.png";
constexpr char STORM[] = "nuvolaNera_DryPage.png";

class DryPageTest : public LaundryPageTest {
protected:
    // The page is taken to be the first child of the running scene, and the clouds its direct
    // children.
    static std::vector<DriftingCloud*> clouds() {
        std::vector<DriftingCloud*> found;
        for (Node* child : stage().runningScene()->getChildren().front()->getChildren())
            if (auto* cloud = dynamic_cast<DriftingCloud*>(child)) found.push_back(cloud);
        return found;
    }

    /// The clouds wait off screen, so that they neither cover the sun nor bring a storm.
    void openInCalm(const std::vector<int>& washed) {
        openWith(GameManager::DryScene, washed, GameManager::Washed);
        for (Node* cloud : clouds()) cloud->stopAllActions();
        play("wait 0.6");
    }

    void hang(const std::string& peg) { play("drag cestaBase_DryPage.png molletta" + peg + "* 0.2"); }

    static void callStorm() {
        DriftingCloud* cloud = clouds().front();
        // Four crossings are enough to bring a storm whenever one may come. The cloud is then
        // stopped so that it stays out of the way.
        for (int crossing = 0; crossing < 4; ++crossing) cloud->startNuvola();
        cloud->stopAllActions();
    }
};

TEST_F(DryPageTest, DriesTheWholeLedgerThoughOnlyFourFit) {
    openInCalm({501, 502, 901, 902, 1101});
    for (const char* peg : {"AD", "AS", "BD", "BS"}) hang(peg);
    // The four largest ids are hung, so 501 is the one with no place.
    play("expect no-picture calze_M_01.png \n expect picture calze_M_02.png \n expect key TUTORIAL_DRY true");

    play("down sole* \n wait 6.5");
    EXPECT_EQ(manager().findVestito(502).state, GameManager::Dried);
    EXPECT_EQ(manager().getVestiti(GameManager::Dried).size(), 1u);
    play("wait 2 \n expect no-panel HappyPage \n wait 1 \n expect panel HappyPage \n wait 1 \n expect no-loop cicale*");
    // The reward moves the whole ledger on, 501 included, though it never hung on the line.
    EXPECT_EQ(manager().getVestiti(GameManager::Dried).size(), 5u);
}

TEST_F(DryPageTest, TheSunLingersFiveSecondsAfterItsLastReleaseOrACancelledTouch) {
    openInCalm({1101});
    hang("AD");
    Node* shirt = picture("maglia*");
    play("wait 2");
    // Without the sun nothing dries, so the count is still full.
    EXPECT_EQ(shirt->getTag(), 7000);

    // Going to the background cancels the touch. The five seconds start again from there: counted
    // from the first tap, the loop would have ended during this wait.
    play("tap sole* \n wait 2 \n down sole* \n background \n foreground \n wait 4.8 \n expect loop cicale_loop.mp3");
    EXPECT_EQ(shirt->getChildren().size(), 2u) << "steam";
    play("wait 1 \n expect no-loop cicale_loop.mp3 \n expect sound cicale_end.mp3");
    EXPECT_TRUE(shirt->getChildren().empty());
    // 7 * 60 * 13.25 is 5565, which leaves about 1435.
    EXPECT_NEAR(shirt->getTag(), 7000 - 7 * 60 * 13.25, 150);

    play("down sole* \n back \n await page MainPage \n expect no-loop cicale_loop.mp3");
}

TEST_F(DryPageTest, OneDragFillsOnePegAndOnlyItsOwnFingerCounts) {
    openInCalm({901, 1101});
    // The first finger rests on an empty spot while the second takes a garment, so moving the
    // first over a peg must hang nothing.
    play("down 0.5,0.1 1 \n down cestaBase_DryPage.png \n move mollettaBD* 0.2 1");
    // Close to the peg but not on it: the peg opens, and letting go there puts the garment back.
    play("move mollettaBS*@0.5,-0.5 0.2 \n expect no-sound mollette.mp3");
    EXPECT_EQ(count("mollettaBS*"), 2) << "the peg opens";
    play("up 1 \n up");
    EXPECT_EQ(inBasket(BASKET), 2);
    EXPECT_EQ(count("molletta*"), 4);

    // One drag passes three free pegs; the garment stays on the first and the others remain empty.
    play("down cestaBase_DryPage.png \n move mollettaBS* 0.2 \n move mollettaBD* 0.2 \n move mollettaAD* 0.2");
    EXPECT_EQ(count("molletta*"), 4);
    EXPECT_EQ(picture("maglia*")->getPositionX(), picture("mollettaBS*")->getPositionX());
    play("up");
    hang("BS");
    EXPECT_EQ(inBasket(BASKET), 1) << "that peg is taken";
}

TEST_F(DryPageTest, TheRewardWaitsForAGarmentInTheHand) {
    openInCalm({501, 502});
    hang("AD");
    // 502 dries on the line while 501 is held. Handing out the reward now would end the game with
    // a garment still in the hand.
    play("down sole* 1 \n down cestaBase_DryPage.png \n wait 7 \n expect no-panel HappyPage");
    EXPECT_EQ(manager().findVestito(501).state, GameManager::Washed);
    play("move mollettaAS* 0.2 \n up \n await panel HappyPage");
}

TEST_F(DryPageTest, AStormSoaksTheLineAgainAndIsFollowedByCalm) {
    openInCalm({901, 1101});
    callStorm();
    EXPECT_EQ(count(STORM), 0) << "nothing hangs";

    hang("AD");
    Node* shirt = picture("maglia*");
    play("down sole* 1 \n wait 4 \n down cestaBase_DryPage.png");
    EXPECT_GT(shirt->getColor().r, 190);
    // The storm sends the held garment back to the basket, so the move to a peg that follows has
    // nothing to hang.
    callStorm();
    EXPECT_EQ(inBasket(BASKET), 1);
    // The sun's loop stops although the first finger has not yet let go of it.
    play("move mollettaBS* 0.2 \n up \n wait 3 \n expect no-loop cicale_loop.mp3 \n up 1");
    // A storm is still on, and a second one must not be laid over it.
    callStorm();
    EXPECT_EQ(count(STORM), 1);

    play("wait 6.2");
    EXPECT_EQ(count(STORM), 0);
    // The line is as wet as at the start: full count and darkest colour.
    EXPECT_EQ(shirt->getTag(), 7000);
    EXPECT_EQ(shirt->getColor().r, 150);
    EXPECT_EQ(picture("sfondo*")->getColor(), WHITE);

    // After a storm comes a spell of calm. Here it still holds after 14 seconds and is over one
    // second later.
    play("wait 14");
    callStorm();
    EXPECT_EQ(count(STORM), 0);
    play("wait 1");
    callStorm();
    EXPECT_EQ(count(STORM), 1);
}

TEST_F(DryPageTest, AStormMayEndAfterTheHintHasGone) {
    openInCalm({1101});
    hang("AD");
    callStorm();
    // The storm runs out while the page is already being left but has not yet gone.
    play("wait 8.8 \n tap home.png \n wait 0.3 \n expect page DryPage");
    EXPECT_EQ(count(STORM), 0);
    play("await page MainPage");
}

TEST_F(DryPageTest, CloudsOfOneInstantDifferAndEachTakesOneTapACrossing) {
    openInCalm({});
    std::set<float> heights;
    for (Node* cloud : clouds()) heights.insert(cloud->getPositionY());
    EXPECT_GE(heights.size(), 3u);

    DriftingCloud* cloud = clouds().front();
    for (int crossing = 0; crossing < 6; ++crossing) {
        cloud->setPosition(600, 800);
        // Each check taps again, so the cloud is tapped all the way out, yet the repeated taps
        // must not hold it up or start it afresh.
        const auto tapUntilGone = [&] {
            player().tap({600, 800});
            return cloud->getPositionX() < 0;
        };
        const double start = player().secondsPlayed();
        ASSERT_TRUE(player().waitUntil(tapUntilGone, 2));
        EXPECT_LT(player().secondsPlayed() - start, 3.4);
        // Each crossing must begin with the cloud fully visible again.
        EXPECT_EQ(cloud->getOpacity(), 255);
    }
    play("expect sound fulmine_anim.mp3 \n expect sound nuvola_anim.mp3");
}

}  // namespace
