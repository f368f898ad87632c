/*
 * Plays out dressing and undressing with simulated touches, then reads the outcome from the child
 * that the shared game state holds. Tests change the saved state or the store first and call
 * enter() afterwards, so that the page starts from the new values. pullOut() leaves the finger
 * down for tests that finish the gesture themselves, while dress() also carries the garment across
 * and lets go.
 */
#include "game/care/BedroomPage.h"

#include <set>

#include "KORVO/widgets/PixelProbe.h"
#include "game/care/CareTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int TROUSERS = 904;
constexpr int SHORTS = 903;

class BedroomTest : public CareTest<BedroomPage> {
protected:
    using CareTest::CareTest;

    void enter() { play("page 1\nawait input"); }

    template <class T>
    static T* partOfPage() {
        for (Node* node : page()->getChildren()) {
            if (auto* found = dynamic_cast<T*>(node)) return found;
        }
        return nullptr;
    }

    /// Scrolls the garment into the lower half of the wardrobe, and gives its place there.
    static Vec2 hanger(int garment) {
        auto* strip = partOfPage<ScrollViewLayer>();
        for (const KORVO_TouchObject* item : strip->getImages()) {
            // The offset brings the item to 0.3 of the strip's height: with a height of 1000 and
            // an item at y 700 it is 300 - 700 = -400. The point returned below uses the same 0.3.
            // An id that is not in the strip scrolls nothing, and the finger would land on
            // whatever hangs there.
            if (item->getIdObject() == garment)
                strip->setContentOffset({0, strip->getScrollRect().size.height * 0.3f - item->getPositionY()});
        }
        return strip->getScrollRect().at(0.5f, 0.3f);
    }

    void pullOut(int garment) {
        const Vec2 from = hanger(garment);
        player().down(from);
        // A sideways move draws the garment out. The finger stays down, so the caller must release
        // it.
        player().move(from - Vec2(30, 0), 0.05f);
    }

    void dress(int garment) {
        pullOut(garment);
        player().move(stage().windowSize().toVec2() * Vec2(0.3f, 0.85f), 0.1f);
        player().up();
    }

    /// A point of the window at which the one worn garment is drawn.
    static Vec2 onGarment() {
        DressObject* garment = child()->getWornDresses().front();
        const Vec2 size = garment->getContentSize().toVec2();
        const Vec2 local = size * Vec2(0.3f, 0.45f);
        // Needs a worn garment, because it takes the front one. The point must lie on a visible
        // pixel, or the tap or drag that follows would not test the garment.
        EXPECT_FALSE(isTransparent(probeColor(*garment, local)));
        return garment->convertToWorldSpace(local);
    }

    static std::vector<int> worn() {
        std::vector<int> ids;
        for (const DressObject* piece : child()->getWornDresses()) {
            // A garment with a back is worn as two pieces, so backs are left out to list its id
            // once.
            if (piece->isVisible() && !piece->getIsBackObject()) ids.push_back(piece->getIdObject());
        }
        return ids;
    }
};

class BedroomSizesTest : public BedroomTest, public testing::WithParamInterface<Size> {
protected:
    BedroomSizesTest() : BedroomTest(GetParam()) {}
};

// One size has sides of 3 to 4, the other is much taller, so positions given as fractions of the
// window are tried on both shapes.
INSTANTIATE_TEST_SUITE_P(, BedroomSizesTest, testing::Values(Size(768, 1024), Size(720, 1560)));

TEST_P(BedroomSizesTest, EveryGarmentGoesOnAndComesOffAgainAfterATap) {
    for (const bool girl : {false, true}) {
        CharacterNode* saved = state().loadCharacterNode();
        // The sex is saved before enter(), so the page that opens next can take it into account.
        saved->setIsFemale(girl);
        state().saveCharacter(saved);
        enter();
        for (const KORVO_TouchObject* item : partOfPage<ScrollViewLayer>()->getImages()) {
            SCOPED_TRACE(item->getfilename() + std::to_string(item->getIdObject()));
            dress(item->getIdObject());
            player().tap(onGarment());
            // A tap must leave the garment on. This asserts, because a wrong outfit would make
            // onGarment() pick the wrong piece from here on.
            ASSERT_THAT(worn(), ElementsAre(item->getIdObject()));
            player().drag(onGarment(), {20, 20}, 0.1f);
            ASSERT_THAT(worn(), IsEmpty());
            EXPECT_EQ(page()->getCurrentDress(), nullptr);
        }
    }
}

TEST_F(BedroomTest, AGarmentLetGoOverTheWardrobeStaysThereAndAHeldOneIgnoresOtherFingers) {
    enter();
    pullOut(TROUSERS);
    play("move 0.3,0.9 0.1\ndrag 0.1,0.5 0.2,0.5 0.1 1");
    ASSERT_NE(page()->getCurrentDress(), nullptr);
    // The second finger's drag must not move the garment: it is still under the first finger, at
    // (230.4, 921.6).
    EXPECT_TRUE(isNear(page()->getCurrentDress()->getPosition(), {0.3f * 768, 0.9f * 1024}, 1));
    play("move 0.85,0.8 0.1\nup");
    EXPECT_THAT(worn(), IsEmpty());

    player().down(hanger(TROUSERS));
    // Holding still for long enough also takes the garment off its hanger, without any sideways
    // move.
    player().wait(1.4f);
    EXPECT_NE(page()->getCurrentDress(), nullptr);
}

TEST_F(BedroomTest, OnlyAGarmentThatTheLaundryKnowsSnapsBackAndTheFaceNeverComesOff) {
    enter();
    // The unknown case comes first, because the laundry entry stays once made. The same drag of 15
    // units takes the garment off in the first round and lets it snap back in the second.
    for (const bool known : {false, true}) {
        if (known) state().updateVestito({TROUSERS, GameManager::Clean});
        dress(TROUSERS);
        player().drag(onGarment(), onGarment() + Vec2(15, 0), 0.1f);
        EXPECT_EQ(worn().size(), known ? 1u : 0u);
    }
    play("drag testa_*@0.5,0.2 0.1,0.1 0.1\ndrag capelli_*@0.5,0.6 0.1,0.1 0.1");
    // The count covers the whole test, the two garment drags included.
    EXPECT_EQ(played("detach.mp3"), 2);
}

TEST_F(BedroomTest, TheHintGoesWithTheFirstDressingAfterTheTutorialAndIsNotMissedLater) {
    for (const int step : {4, 11}) {
        store().setInt("TUTORIAL_STATE", step);
        enter();
        for (const int garment : {TROUSERS, SHORTS}) {
            pullOut(garment);
            play("move corpo_*@0.5,0.4 0.2");
            // Checked before the finger is lifted: the garment goes on while still held over the
            // body, and the shorts take the place of the trousers.
            EXPECT_THAT(worn(), ElementsAre(garment));
            play("up\nwait 0.1");
        }
        // At step 4 the hint outlasts both dressings. At step 11 it is gone, and the second
        // dressing has already run without it.
        EXPECT_EQ(partOfPage<KORVO_HintManager>() != nullptr, step != 11);
        play("tap home.png\nawait page MainPage");
    }
}

TEST_F(BedroomTest, LaundryCannotBeWornAndItsBasketLeadsOnAfterTheTutorial) {
    store().setInt("TUTORIAL_STATE", 4);
    state().updateVestito({TROUSERS, GameManager::Washed});
    enter();
    play("expect no-picture cesto_*");
    dress(TROUSERS);
    EXPECT_THAT(worn(), IsEmpty());
    EXPECT_EQ(shown("icona_lavatrice.png"), 1);

    // A washed garment brought up no basket, but a dirty one does once the page is entered again.
    state().updateVestito({SHORTS, GameManager::Dirty});
    enter();
    play("tap cesto_*");
    EXPECT_FALSE(page()->isLeaving());
    store().setInt("TUTORIAL_STATE", 11);
    enter();
    play("tap cesto_*\nawait page WashPage");
}

TEST_F(BedroomTest, ADirtyChildFindsTheWardrobeShutAndIsSentToTheBath) {
    enter();
    dress(SHORTS);
    // Leaving by the home button keeps the shorts on the child, which the check after the next
    // visit relies on.
    play("tap home.png\nawait page MainPage");
    state().setCharacterIsDirty(true);
    enter();
    play("expect picture armadioChiuso_*\nexpect picture sporco.png");
    dress(TROUSERS);
    player().drag(onGarment(), {20, 20}, 0.1f);
    EXPECT_THAT(worn(), ElementsAre(SHORTS));
    EXPECT_EQ(child()->getCurrentExpression(), enExpressionTypes::SadIn);

    play("tap ?aloon*\nawait page BathroomPage");
    EXPECT_TRUE(state().getCharacterIsDirty());
}

TEST_F(BedroomTest, TheBackKeyDoesNotSaveAndOnlyALongStayCountsAsASuccess) {
    for (const int seconds : {12, 15}) {
        enter();
        // In the second round this proves that the trousers of the first were not kept by the back
        // key.
        EXPECT_THAT(worn(), IsEmpty());
        dress(TROUSERS);
        player().skipTime(seconds);
        play("back\nawait page MainPage");
        // The bridge counts over the whole test, so a success wrongly tracked after 12 seconds
        // would make the second total 2.
        EXPECT_EQ(successesTracked(), seconds == 15 ? 1 : 0);
    }
}

TEST(FavouritesTest, AsManyDifferentOnesAsThereAreGarmentsUpToThree) {
    for (int count = 0; count <= 5; ++count) {
        std::vector<int> garments;
        for (int id = 1; id <= count; ++id) garments.push_back(id);
        const Favourites favourites(garments);
        // Garment ids start at 1, so 0 gives the reaction to something that is no favourite. That
        // one is the extra 1 below: no garments give 1 reaction, two give 3, five give 4.
        std::set<enExpressionTypes> reactions{favourites.reactionTo(0)};
        for (const int garment : garments) reactions.insert(favourites.reactionTo(garment));
        EXPECT_EQ(reactions.size(), std::min(count, 3) + 1u);
    }
}

}  // namespace
