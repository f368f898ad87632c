/*
 * Washes the child at the sink with simulated tools, and checks the step reached, the pictures
 * shown and the loops playing. The fixture puts a page on stage before each test, and enter()
 * replaces it with a new one. rub() leaves the finger down so that a test can look at the work in
 * progress, and letGo() ends it. The steps run from Soap through Rinse, Towel, Teeth and Hair to
 * Done.
 */
#include "game/ChildTest.h"
#include "game/care/SinkPage.h"

namespace {

using Step = SinkPage::Step;

class SinkPageTest : public ChildTest {
protected:
    SinkPageTest() { enter(); }

    void enter() {
        page_ = SinkPage::create();
        // Set before the page goes on stage, so it is in its place from the start and the fixed
        // points below hit their tools.
        page_->setEnablePageLayerAnimationOnEnter(false);
        Scene* next = Scene::create();
        next->addChild(page_);
        stage().replaceScene(next);
        wait(0.1f);
    }

    static Rect boxOf(const std::string& picture) { return Player::findPicture(picture).value().box; }
    static std::vector<std::string> loops() { return audio().loops(); }

    KORVO_HintManager& hint() const {
        for (Node* node : page_->getChildren()) {
            if (auto* found = dynamic_cast<KORVO_HintManager*>(node)) return *found;
        }
        throw std::logic_error("the page has no hint");
    }

    /// Carries the tool at `home` to `place`, and rubs there with that many moves. The finger stays down.
    void rub(Vec2 home, Vec2 place, int moves = 1) {
        player().down(home);
        // The one-unit shift keeps two moves in a row from being at the same point: three moves go
        // to x, x + 1 and x.
        for (int i = 0; i < moves; ++i) player().move(place + Vec2(i % 2, 0), 0);
    }

    void letGo() {
        player().up();
        // Gives the tool time to get back to its place, where the next rub() looks for it.
        wait(0.4f);
    }

    /// Touches only the hands' own pixels.
    void soapHands() {
        player().down(SOAP);
        for (const char* name : {"mano_sx*", "mano_dx*"}) {
            const Player::Sight sight = Player::findPicture(name).value();
            auto* hand = static_cast<KORVO_TouchObject*>(sight.node);
            // Tries ten by ten points of the hand's box, from 0.05 to 0.95 each way, and skips the
            // transparent ones.
            for (float v = 0.05f; v < 1; v += 0.1f) {
                for (float u = 0.05f; u < 1; u += 0.1f) {
                    const Vec2 place = sight.box.at(u, v);
                    if (hand->getColorForPoint(hand->convertToNodeSpace(place)).a > 0) player().move(place, 0);
                }
            }
        }
        letGo();
    }

    static inline const Vec2 SOAP{230, 56}, TOWEL{60, 310}, GLASS{700, 320}, DRYER{660, 80}, HOT_TAP{533, 178};
    /// Where the finger is while each tool does its work.
    static inline const Vec2 HAND{270, 304}, MOUTH{500, 545}, HAIR{500, 900};

    // Weak, so it becomes empty when the page is destroyed, which the last test waits for.
    WeakPtr<SinkPage> page_;
};

TEST_F(SinkPageTest, TasksDoneOutOfTurnAreAskedForAgainAndEachHintLeadsToItsTask) {
    const auto followHint = [this](Step next) {
        const Vec2 from = hint().getOrigine();
        // A hint to press has no second place to go to, so the finger stays at its origin.
        rub(from, hint().getCurrentHint() == hintType::ClickDown ? from : hint().getDestinazione());
        letGo();
        EXPECT_EQ(page_->getStep(), next);
    };

    // All this work comes before the soap, so the step must not advance. Sixty moves are more than
    // the 51 that the teeth need.
    for (const auto& [tool, place] : {std::pair{HOT_TAP, HOT_TAP}, {TOWEL, HAND}, {GLASS, MOUTH}, {DRYER, HAIR}}) {
        rub(tool, place, 60);
        letGo();
    }
    EXPECT_EQ(page_->getStep(), Step::Soap);
    EXPECT_TRUE(boxOf("mano_dx*").contains(hint().getDestinazione()));

    soapHands();
    // A single move at each hint is enough here, even for the teeth, after the work done out of
    // turn above.
    for (const Step next : {Step::Towel, Step::Teeth, Step::Hair, Step::Done}) followHint(next);
    EXPECT_THAT(Player::panels(), testing::Contains("HappyPage"));

    wait(6);
    // Drying again once everything is done must not bring the panel back.
    rub(DRYER, HAIR);
    letGo();
    EXPECT_THAT(Player::panels(), IsEmpty());
}

TEST_F(SinkPageTest, SoapingWhatCanBeSeenAlwaysCleansTheHands) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        // Seeded before enter(), so that building the page and soaping both run from the same
        // seed.
        random::seed(seed);
        enter();
        soapHands();
        EXPECT_EQ(page_->getStep(), Step::Rinse) << "seed " << seed;
    }
}

TEST_F(SinkPageTest, TheTeethTake51MovesOverTheMouthAndNoneElsewhereCounts) {
    rub(GLASS, MOUTH + Vec2(0, 60), 60);
    EXPECT_EQ(Player::findPicture("dentiSporchi_2.png").value().node->getOpacity(), 255);
    letGo();
    EXPECT_TRUE(isShown("espressione*calm.png"));

    rub(GLASS, MOUTH, 50);
    EXPECT_TRUE(isShown("dentiSporchi_2.png"));
    // The fiftieth move ended one unit to the right, so this one is a real move too, and the one
    // that cleans the last of the teeth.
    player().move(MOUTH, 0);
    EXPECT_FALSE(isShown("dentiSporchi*"));
    EXPECT_TRUE(isShown("espressione*_grin.png"));
}

TEST_F(SinkPageTest, AFlickOfTheBrushLeavesTheMouthClosed) {
    rub(GLASS, MOUTH);
    letGo();
    EXPECT_TRUE(isShown("espressione*calm.png"));
    EXPECT_TRUE(isShown("dentiSporchi_0.png"));
}

TEST_F(SinkPageTest, TheDryerStartsAfterAMomentAndStopsWhenLowered) {
    rub(DRYER, HAIR);
    wait(0.8f);
    EXPECT_THAT(loops(), IsEmpty());
    wait(0.2f);
    EXPECT_THAT(loops(), ElementsAre("phon_acceso.mp3"));
    player().move(HAND, 0);
    EXPECT_THAT(loops(), IsEmpty());

    // Letting go before the dryer has started must also cancel the start, or the loop would begin
    // during the wait.
    player().move(HAIR, 0);
    letGo();
    wait(1);
    EXPECT_THAT(loops(), IsEmpty());
}

TEST_F(SinkPageTest, OneToolAtATimeFollowsOnlyItsOwnFinger) {
    rub(TOWEL, HAND);
    player().down(GLASS, 1);
    player().move(MOUTH, 0, 1);
    EXPECT_TRUE(isShown("bicchiere_pieno*"));
    // The second finger neither takes the glass nor draws the towel away from the first.
    EXPECT_TRUE(isNear(boxOf("asciuga_aperto*").centre(), HAND, 8));

    player().up(1);
    player().down(GLASS, 1);
    EXPECT_TRUE(isShown("bicchiere_pieno*")) << "the towel is still on its way home";
    wait(0.3f);
    EXPECT_TRUE(isShown("asciuga_chiuso*"));
}

TEST_F(SinkPageTest, TheBasinFillsWhileATapIsHeldAndDrainsWhenThePressIsCutShort) {
    const auto level = [] {
        // Dividing by the basin's own scale makes the level independent of how large the page is
        // drawn.
        return Player::findPicture("lavandinoAcqua*")->node->getScale() /
               Player::findPicture("lavandino_bottom*")->node->getScale();
    };
    player().tap(HOT_TAP);
    player().down(HOT_TAP);
    wait(1);
    EXPECT_NEAR(level(), 0.1f, 0.001f) << "the hands were still moving back";
    letGo();

    player().down(HOT_TAP);
    wait(1);
    // An empty basin stands at 0.1, and a second under the tap adds 0.5.
    EXPECT_NEAR(level(), 0.6f, 0.001f);
    EXPECT_NEAR(boxOf("mano_sx*").midX(), 0.525f * 768, 1);

    // A cancelled touch brings no release, yet must close the tap and send the hands back from
    // 403.2 to 268.8 as a release would.
    dispatcher().cancelAllTouches();
    wait(1);
    EXPECT_NEAR(level(), 0.1f, 0.001f);
    EXPECT_NEAR(boxOf("mano_sx*").midX(), 0.35f * 768, 1);
    EXPECT_THAT(loops(), ElementsAre("mani_bagnate.mp3"));
}

TEST_F(SinkPageTest, NoLoopOutlivesThePage) {
    const std::function<void()> exits[] = {
        [this] { player().press(Key::Back); },
        [this] { player().tap(boxOf("home.png").centre(), 2); },
    };
    for (const auto& leave : exits) {
        enter();
        rub(DRYER, HAIR);
        player().down(HOT_TAP, 1);
        wait(1);
        // Makes sure there are loops to stop, otherwise the checks below would pass for nothing.
        EXPECT_EQ(loops().size(), 3u);
        leave();
        EXPECT_TRUE(player().waitUntil([this] { return !page_; }, 3));
        // Looks for the page's own loops by name, since others may go on playing after it.
        for (const char* loop : {"riempi*", "svuota*", "mani_*", "phon_*"}) {
            for (const std::string& playing : loops()) EXPECT_FALSE(matches(loop, playing)) << playing;
        }
        // The fingers are lifted after the page has gone, which must do no harm and leaves them
        // free for the next round.
        player().up(0);
        player().up(1);
        wait(3);
    }
}

}  // namespace
