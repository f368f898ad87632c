/*
 * Plays the small pieces the rooms share in an otherwise empty scene: the reward page, the
 * scolding mother, the balloons, a looped sound, the stains and the choice of a scene by number.
 * Most tests start a piece, let simulated time pass and look at the pictures, sounds or callbacks
 * at chosen moments. The waits add up within a test, so changing one shifts the later checks.
 */
#include "game/ChildTest.h"
#include "game/common/AngryMother.h"
#include "game/common/Balloon.h"
#include "game/common/LoopedSound.h"
#include "game/common/Room.h"

using RoomTest = ChildTest;

TEST_F(RoomTest, ARewardWithoutAButtonShowsTheChildsPictureAndClosesByItself) {
    // The numbers do not match throughout: 0 shows the E1 picture, 3 shows E4 and 4 shows E3.
    const std::pair<enEtnia, const char*> pictures[] = {{0, "*E1.png"}, {2, "*E2.png"}, {3, "*E4.png"}, {4, "*E3.png"}};
    // The scene is moved aside and its position handed to the reward, which must still centre its
    // picture in the window.
    scene()->setPosition(-200, 0);
    for (const auto& [etnia, picture] : pictures) {
        game().setCurrentEtnia(etnia);
        const WeakPtr<HappyPage> reward = room::showReward(scene(), 103, "Test", {}, scene()->getPosition());
        wait(3.9f);
        EXPECT_TRUE(isNear(Player::findPicture(picture).value().box.centre(), {384, 512}, 12));
        EXPECT_FALSE(isShown("Win_btn*"));
        wait(1.2f);
        // The weak pointer turns null once the page has removed itself, between 3.9 and 5.1
        // seconds after it was shown.
        EXPECT_EQ(reward, nullptr);
    }
}

TEST_F(RoomTest, ARewardWithAButtonWaitsAndLeadsOnOnce) {
    int forwards = 0;
    room::showReward(scene(), 103, "Test", [&](Ref*) { ++forwards; });
    wait(1.9f);
    EXPECT_FALSE(isShown("Win_btn*"));
    // It grows to its size in its first second, while its pulse has begun: the pulse then goes on from there.
    const float width = 0.4f * 768;
    wait(0.1f);
    // The samples fall 2.5, 3, 3.5, 4 and 4.5 seconds after the reward is shown. Full width is 0.4
    // * 768 = 307.2, so the tolerance is about 9.
    for (const float share : {0.5f, 1.0f, 1.05f, 0.95f, 1.05f}) {
        wait(0.5f);
        EXPECT_NEAR(Player::findPicture("Win_btn*").value().box.size.width, share * width, 0.03f * width) << share;
    }
    wait(10);
    // The tap and the Back key both ask to go on, yet the callback must run once, and not before
    // the button has shrunk.
    player().tap(Player::findPicture("Win_btn*").value().box.centre());
    player().press(Key::Back);
    wait(0.8f);
    EXPECT_EQ(forwards, 0);
    EXPECT_LT(Player::findPicture("Win_btn*").value().box.size.width, 40);
    wait(2);
    EXPECT_EQ(forwards, 1);
}

TEST_F(RoomTest, TheMotherComesScoldsAndGoes) {
    std::vector<std::string> events;
    auto* mother = AngryMother::create(2, {0.5f, 0});
    scene()->addChild(mother);
    mother->scold(
        AngryMother::comeIn({100, 0}), [&] { events.push_back("leaving"); }, [&] { events.push_back("gone"); });
    wait(1.25f);
    EXPECT_TRUE(isNear(Player::findPicture("angryMom_E2_F1.png").value().box.origin, mother->getBoundingBox().origin));
    EXPECT_EQ(mother->getPosition(), Vec2(100, 0));
    wait(1.25f);
    EXPECT_THAT(events, ElementsAre("leaving"));
    wait(0.5f);
    EXPECT_THAT(events, ElementsAre("leaving", "gone"));
    // The mother takes herself out of the scene; nothing here removes her.
    EXPECT_THAT(scene()->getChildren(), IsEmpty());
    EXPECT_THAT(audio().played(), ElementsAre("angryMom_blah.mp3"));
}

TEST_F(RoomTest, BothBalloonsOpenAtTheirSize) {
    for (const auto room : {Balloon::To::Bathroom, Balloon::To::Bedroom}) {
        auto* balloon = Balloon::create(room, {100, 100});
        scene()->addChild(balloon);
        balloon->open();
        wait(2);
        EXPECT_FALSE(isShown("baloon0.png"));
        // Both balloons end 384 to the right of their position at 100, whichever room they stand
        // for.
        EXPECT_NEAR(balloon->getBoundingBox().maxX(), 484, 0.01f);
    }
    EXPECT_THAT(log::missingAssets(), IsEmpty());
}

TEST_F(RoomTest, ALoopPlaysOnceOverAndEndsWithItsOwner) {
    {
        LoopedSound siren("sirena.mp3");
        siren.start();
        // This ends the loop without telling its owner, so the next start must begin it anew. The
        // one after that finds it playing and adds no second loop.
        KORVO_AudioEngine::sharedInstance()->stopAllEffects();
        siren.start();
        siren.start();
        EXPECT_THAT(audio().loops(), ElementsAre("sirena.mp3"));
    }
    EXPECT_THAT(audio().loops(), IsEmpty());
}

TEST_F(RoomTest, StainsAreFaintAndStayOnTheChild) {
    // The stains are random, so one round would prove little about their limits.
    for (int round = 0; round < 20; ++round) {
        const auto stains = game().createMacchieRandom();
        ASSERT_EQ(stains.size(), 15u);
        for (const KORVO_TouchObject* stain : stains) {
            EXPECT_TRUE(Rect::between({39, 86}, {321, 619.2f}).contains(stain->getPosition()));
            EXPECT_THAT(stain->getOpacity(), testing::AllOf(testing::Ge(50), testing::Le(99)));
        }
    }
}

TEST_F(RoomTest, AnUnknownSceneTypeGivesNoScene) {
    EXPECT_EQ(game().getScene(11, true), nullptr);
    EXPECT_EQ(game().getScene(-1, true), nullptr);
}
