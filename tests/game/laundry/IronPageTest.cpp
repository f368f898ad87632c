/*
 * Plays the ironing station with dragged fingers and reads the outcome from the basket's number,
 * the garment ledger, the pictures on show and screenshots. A page test first opens the page with
 * dried garments. Laying one on the board leaves the basket's number as it is; it falls once the
 * garment is flat, and that is how ironGarment() knows when to stop. The last test leaves the page
 * aside and checks the arithmetic of Creases alone.
 */
#include "game/laundry/Creases.h"
#include "game/laundry/LaundryPageTest.h"

namespace {

constexpr char BASKET[] = "cesta_big.png";
constexpr char BOARD[] = "assestiro_small.png";

class IronPageTest : public LaundryPageTest {
protected:
    using LaundryPageTest::LaundryPageTest;

    /// After the tutorial, whose hints would pass over the board.
    void open(const std::vector<int>& dried) {
        play("set TUTORIAL_STATE 11");
        openWith(GameManager::IronScene, dried, GameManager::Dried);
        play("wait 1.6");
    }

    void layGarment() { play("drag cesta_big.png assestiro_small.png 0.2"); }

    /// Separate strokes down the garment, from left to right, until it leaves the basket. Gives their number.
    int ironGarment() {
        const int before = inBasket(BASKET);
        const Rect board = picture(BOARD)->getBoundingBox();
        layGarment();
        int strokes = 0;
        // The strokes run at 0.26, 0.42, 0.58 and 0.74 of the board's width, and the fifth starts
        // again at 0.26. The limit of 20 ends the loop if the garment never gets flat.
        for (; inBasket(BASKET) == before && strokes < 20; ++strokes) {
            const float across = 0.26f + 0.16f * (strokes % 4);
            player().drag(board.at(across, 0.66f), board.at(across, 0.34f), 0.5f);
        }
        return strokes;
    }

    /// How many pixels of a part of the window look different in the two pictures.
    static int changedPixels(const Image& before, const Image& after, const Rect& area) {
        int changed = 0;
        // Image rows count from the top and the area's y from the bottom: in a picture 1024 high,
        // an area from y 400 to 500 covers rows 524 to 623.
        for (int y = before.height() - area.maxY(); y < before.height() - area.minY(); ++y)
            for (int x = area.minX(); x < area.maxX(); ++x) changed += !isNear(before.at(x, y), after.at(x, y));
        return changed;
    }
};

TEST_F(IronPageTest, IronsTheWholeLedgerThoughOnlyThreeFit) {
    open({501, 502, 901, 1101});
    ironGarment();
    EXPECT_EQ(manager().findVestito(1101).state, GameManager::Clean);
    EXPECT_EQ(manager().getVestiti(GameManager::Dried).size(), 3u);
    ironGarment();

    // Holding the third garment makes the basket look empty; letting go away from the board puts
    // the garment back.
    play("down cesta_big.png \n expect picture calze_M_02_stropicciata.png \n expect no-picture vestiti_IronPage.png");
    play("move 0.2,0.7 0.2 \n up \n expect picture vestiti_IronPage.png \n expect no-picture calze*");
    ironGarment();
    // The third garment ends the page, and the fourth, which never lay in the basket, leaves the
    // Dried list with it.
    play("expect panel HappyPage \n expect key TUTORIAL_IRON true");
    EXPECT_TRUE(manager().getVestiti(GameManager::Dried).empty());
}

TEST_F(IronPageTest, TheIronRubsOutCreasesAlongItsPathAndOnlyOnceTheGarmentLiesThere) {
    open({1101});
    const Rect board = picture(BOARD)->getBoundingBox();
    const Rect left = Rect::between(board.at(0.3f, 0.44f), board.at(0.4f, 0.56f));
    const Rect right = Rect::between(board.at(0.6f, 0.44f), board.at(0.7f, 0.56f));
    const auto strokeAndLook = [&](const Rect& strip) {
        player().drag(strip.at(0.5f, 1), strip.at(0.5f, 0), 0.3f);
        // The iron must be back at its place before the picture is taken, or its own movement
        // would count as changed pixels.
        play("wait 1.7");
        return player().runtime().screenshot();
    };
    // This stroke crosses the bare board. The garment laid afterwards must still have its creases
    // for the second stroke to change.
    strokeAndLook(left);
    layGarment();
    const Image crumpled = player().runtime().screenshot();

    const Image halfIroned = strokeAndLook(left);
    EXPECT_GT(changedPixels(crumpled, halfIroned, left), 2000);
    EXPECT_EQ(changedPixels(crumpled, halfIroned, right), 0);
    EXPECT_EQ(inBasket(BASKET), 1);
}

TEST_F(IronPageTest, AnotherFingerDoesNotTakeTheIronFromTheFirst) {
    open({1101});
    Node* iron = picture("ferrostiro.png");
    const Vec2 rest = iron->getPosition();
    play("down 0.2,0.6 1 \n down 0.75,0.5 \n tap 0.2,0.7 2 \n move 0.3,0.6 0.1 1 \n up 1 \n move 0.75,0.25 0.2");
    // The iron follows the finger that took it, to 0.75 of 768 and 0.25 of 1024.
    EXPECT_TRUE(isNear(iron->getPosition(), {576, 256}));
    play("up \n wait 0.2");
    EXPECT_TRUE(isNear(iron->getPosition(), rest));
}

class EveryGarmentTest : public IronPageTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    EveryGarmentTest() : IronPageTest({.size = Size(GetParam().first, GetParam().second), .language = "en"}) {}
};

TEST_P(EveryGarmentTest, IsFlatAfterAFewStrokes) {
    for (int variant = 1; variant <= 8; ++variant) {
        open({500 + variant, 900 + variant, 1100 + variant});
        // The garment listed last comes out of the basket first, so this order keeps the numbers
        // in the message right.
        for (const int kind : {1100, 900, 500}) {
            const int strokes = ironGarment();
            EXPECT_TRUE(strokes >= 2 && strokes <= 5) << "garment " << kind + variant << " took " << strokes;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(IronPage, EveryGarmentTest,
                         testing::Values(std::pair(768, 1024), std::pair(640, 960), std::pair(720, 1560)));

TEST(CreasesTest, AreMeasuredByTheirAverageWithinABoxWhichMayHoldNone) {
    Creases::Offsets offsets;
    for (auto& column : offsets) column.fill(8);
    const Rect all(0, 0, 100, 100), leftHalf(0, 0, 45, 100);
    Creases creases(all, offsets);
    creases.smooth(leftHalf, 0.5f);
    creases.smooth(leftHalf, 0.5f);
    // Two halvings take the left half from 8 to 4 to 2. As many points stay at 8, so the average
    // of the whole is 5, between the two limits below.
    EXPECT_TRUE(creases.isFlat(leftHalf, 2.1f));
    EXPECT_TRUE(creases.isFlat(all, 5.1f));
    EXPECT_FALSE(creases.isFlat(all, 4.9f));
    // No point lies in this small box, which counts as flat although the creases around it are
    // still 8.
    EXPECT_TRUE(creases.isFlat({72, 72, 5, 5}, 2.1f));
}

}  // namespace
