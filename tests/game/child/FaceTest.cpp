/*
 * Checks the child's expressions, eyes and shivering by letting time pass and looking at what is
 * drawn and heard. The fixture shows the game's own character, and mouth() and pupils() read the
 * face from the pictures on stage, not from the child's fields. Random pauses are covered by
 * generous time limits or a fixed seed.
 */
#include "game/ChildTest.h"

using enum enExpressionTypes;

class FaceTest : public ChildTest {
protected:
    CharacterNode* child_ = show(game().loadCharacterNode());

    std::string mouth() const { return Player::findPicture("espressione*").value().name; }
    std::vector<Vec2> pupils() const {
        std::vector<Vec2> places;
        for (const auto& sight : Player::pictures())
            if (matches("pupilla*", sight.name)) places.push_back(sight.box.centre());
        return places;
    }
};

TEST_F(FaceTest, AHeldFaceIsLeftThroughTheOutOfTheNextOneAskedFor) {
    child_->runExpression(HappyIn);
    // Asked for while the happy face is held, the smile must change nothing.
    child_->smile();
    wait(2);
    EXPECT_EQ(child_->getCurrentExpression(), HappyIn);
    EXPECT_THAT(mouth(), testing::HasSubstr("happy"));

    child_->runExpression(SadIn);
    // The sad face is not entered: its closing half runs instead and ends with no expression at
    // all.
    EXPECT_EQ(child_->getCurrentExpression(), SadOut);
    wait(2);
    EXPECT_EQ(child_->getCurrentExpression(), None);
    // Only the first expression is heard. Neither the refused smile nor the way out adds a sound.
    EXPECT_THAT(audio().played(), ElementsAre(testing::MatchesRegex("risata_m_[123].mp3")));
}

TEST_F(FaceTest, EveryChildHasEveryExpression) {
    for (const int sex : {1, 2}) {
        for (enEtnia etnia = FIRST_ETNIA; etnia <= LAST_ETNIA; ++etnia) {
            child_->setIsFemale(sex == 2);
            child_->setEtnia(etnia);
            // The ids run in blocks of four for each sex: 800 plus the etnia for sex 1, and 804
            // plus the etnia for sex 2.
            child_->loadObject(etnia + 4 * sex + 796, category::EXPRESSION);
            for (int type = 1; type <= 15; ++type) {
                child_->runExpression(static_cast<enExpressionTypes>(type));
                // Waits until the action tagged 300 has ended, so that one expression does not cut
                // into the next.
                ASSERT_TRUE(player().waitUntil([&] { return !child_->getEspressioneObject()->hasAction(300); }, 3));
            }
        }
    }
    // A missing picture does not stop an expression, so the log is what gives it away.
    EXPECT_THAT(log::missingAssets(), IsEmpty());
}

TEST_F(FaceTest, TheRepeaterPlaysAndRestoresUntilStoppedButNeverOverAHeldFace) {
    const std::string calm = mouth();
    child_->repeatExpression(SadInOut);
    wait(20);
    // The pauses vary, so 20 seconds may hold three to five rounds.
    EXPECT_THAT(audio().played().size(), testing::AllOf(testing::Ge(3u), testing::Le(5u)));
    child_->stopExpressionRepeater();
    // Leaves time for a round already under way to finish and restore the mouth.
    wait(3);
    EXPECT_EQ(mouth(), calm);

    child_->setIsSoundEnabled(false);
    audio().clearPlayed();
    child_->runExpression(WowIn);
    // The repeater starts while a face is held, and must leave it alone for the whole 20 seconds.
    child_->repeatExpression(HappyInOut);
    wait(20);
    EXPECT_EQ(child_->getCurrentExpression(), WowIn);
    EXPECT_THAT(audio().played(), IsEmpty());
}

TEST_F(FaceTest, ClosedEyesStayClosedAndOpenOnesBlink) {
    const auto closed = [] { return isShown("palpebra*"); };
    child_->closeEyes();
    EXPECT_FALSE(player().waitUntil([&] { return !closed(); }, 13));

    // Fixes the pause before the first blink, so it must be set before the eyes open. The blink
    // then falls between 3.4 and 5.6 seconds, and the eyes open again within 0.6.
    random::seed(3);
    child_->openEyes();
    EXPECT_FALSE(player().waitUntil(closed, 3.4f));
    EXPECT_TRUE(player().waitUntil(closed, 2.2f));
    EXPECT_TRUE(player().waitUntil([&] { return !closed(); }, 0.6f));
}

TEST_F(FaceTest, AGlanceGoesAQuarterOfAPupilAtMostAndComesBack) {
    const auto rest = pupils();
    // A pupil 20 units wide may move by 5, however far away the point is.
    const Vec2 furthest{Player::findPicture("pupilla*")->box.size.width / 4, 0};
    child_->lookAtPoint({0, 0});
    wait(0.1f);
    // Comes while the first glance is still under way and must replace it without shifting the
    // place the pupils return to.
    child_->lookAtPoint(centreOf(child_->getOcchiObject()) + Vec2(5000, 0));
    wait(0.4f);
    for (const int i : {0, 1}) EXPECT_TRUE(isNear(pupils().at(i), rest.at(i) + furthest));
    wait(0.5f);
    for (const int i : {0, 1}) EXPECT_TRUE(isNear(pupils().at(i), rest.at(i)));
}

TEST_F(FaceTest, EyesWithoutPupilsOrEyelidsDoNothing) {
    for (const char* file : {"", "no such picture.png"}) {
        auto* eyes = EyeObject::create("occhi_M_E1.png", file, 100, file);
        ASSERT_NE(eyes, nullptr);
        eyes->setPosition(100, 100);
        scene()->addChild(eyes);
        const auto shown = [eyes] {
            std::vector<std::pair<std::string, Rect>> pictures;
            for (const Player::Sight& sight : Player::pictures()) {
                // Climbs from each picture to its ancestors, to leave out the other child's eyes,
                // which are on the stage as well.
                for (const Node* node = sight.node; node; node = node->getParent())
                    if (node == eyes) pictures.emplace_back(sight.name, sight.box);
            }
            return pictures;
        };
        // Only the whites show, and stay where they were put, whatever the eyes are asked to do.
        const auto whites = shown();
        EXPECT_THAT(whites, ElementsAre(Pair("occhi_M_E1.png", testing::_))) << file;
        eyes->lookAt({0, 0});
        eyes->closeEyes();
        eyes->startBlinking();
        // Waits for any change in the pictures or their boxes, for long enough that a blink would
        // have begun.
        EXPECT_FALSE(player().waitUntil([&] { return shown() != whites; }, 7)) << file;
        eyes->removeFromParent();
    }
}

TEST_F(FaceTest, TheShiverStartsOnceAndStaysInPlace) {
    const Vec2 place = child_->getPosition();
    child_->cold();
    child_->cold();
    wait(5.04f);
    EXPECT_NE(child_->getPosition(), place);
    // A shift of 5 units along both axes is about 7.07 long and still passes.
    EXPECT_TRUE(isNear(child_->getPosition(), place, 7.1f));
    child_->stopMoving();
    // A shiver started twice would leave an action running here after the one stop.
    EXPECT_EQ(child_->getNumberOfRunningActions(), 0u);
}
