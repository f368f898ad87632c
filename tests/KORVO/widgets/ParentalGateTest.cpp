/*
 * A button that asks a sum before it lets anyone through is opened, answered and closed in the
 * ways a child or a grown-up might. The fixture reads the sum from the screen, taps numbered
 * pictures and follows the events from "opening" through "through" to "closed". Attempts, shaking
 * and the easier variant are judged by how many wrong answers it takes to close the panel.
 * Settings received from the server go straight into the shared manager and stay there for the
 * following gate.
 */
#include "KORVO/remote/KORVO_AdvManager.h"
#include "KORVO/services/BuildSettings.h"
#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/widgets/KORVO_KidsControlButton2.h"
#include "KORVO/widgets/KORVO_KidsControlPopUp.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "support/Damage.h"
#include "support/WidgetTest.h"

namespace {

class ParentalGateTest : public WidgetTest {
protected:
    // The button is made by its member initialiser, which runs before this body, so it can be used
    // here. It is placed inside a layer because the gate looks for one above the button.
    ParentalGateTest() {
        button_->setPosition(FAR_AWAY);
        button_->setSelectorRelease(note("through"));
        button_->setSelectorPreOpenKids(note("opening"));
        button_->setSelectorClosePopup(note("closed"));
        add(KORVO_Layer::create())->addChild(button_);
    }

    // Expects "opening" as the sole event, so a test has to read earlier events before it opens
    // the gate again. A failed assertion leaves this helper but not the test that called it.
    void openGate() {
        tap("home.png");
        wait(1.1f);
        ASSERT_EQ(events(), Names{"opening"});
    }

    static Vec2 placeOfNumber(int number) { return placeOf(format("kidscontrol_btn_%d.png", number)); }

    void choose(int number) {
        player().tap(placeOfNumber(number));
        // Covers the shake after a wrong answer, during which taps do not count.
        wait(1);
    }

    /// No sum is ever 1.
    int wrongAnswersUntilClosed() {
        int answers = 0;
        // Stops when the panel is gone, and after 20 answers at the latest, so a gate that stays
        // open cannot hold up the run.
        for (; answers < 20 && Player::findPicture("kidscontrol_panel.png"); ++answers) choose(1);
        return answers;
    }

    // Hands the manager a finished response, so no request is sent. The response lives on the
    // stack and is valid for this call alone.
    static void receiveConfiguration(int code, int attempts) {
        HttpResponse response;
        response.tag = "getConfig";
        response.status = 200;
        response.body =
            format("<listConfigRoot><configCode>%d</configCode><configValue>%d</configValue></listConfigRoot>", code,
                   attempts);
        KORVO_AdvManager::sharedInstance()->onHttpRequestConfigCompleted(&response);
    }

    KORVO_KidsControlButton2* button_ = KORVO_KidsControlButton2::create("home.png");
};

TEST_F(ParentalGateTest, OnlyTheRightNumberLetsThrough) {
    openGate();
    // One more than the sum is certainly wrong. The panel has to stay open and come back to the
    // middle after its shake.
    choose(gateAnswer() + 1);
    EXPECT_EQ(events(), Names{});
    EXPECT_TRUE(isNear(placeOf("kidscontrol_panel.png"), MIDDLE));
    choose(gateAnswer());
    EXPECT_EQ(events(), (Names{"through", "closed"}));

    openGate();
    // Three are needed although a wrong answer was given at the previous gate, so the count starts
    // afresh with each opening.
    EXPECT_EQ(wrongAnswersUntilClosed(), 3);
    EXPECT_EQ(events(), Names{"closed"});

    openGate();
    tap("kidscontrol_btn_close.png");
    wait(0.5f);
    EXPECT_EQ(events(), Names{"closed"});
}

TEST_F(ParentalGateTest, AHandOnTheButtonsOrATapWhileItShakesDoesNotCount) {
    openGate();
    // A finger resting on a number keeps the right answer of another finger from counting. When it
    // lifts, its own number is taken as a wrong answer, and the right one tapped next falls into
    // the shake.
    player().down(placeOfNumber(1), 1);
    player().tap(placeOfNumber(gateAnswer()));
    player().up(1);
    player().tap(placeOfNumber(gateAnswer()));
    wait(1);
    EXPECT_EQ(events(), Names{});
    // Two more wrong answers close the panel, so the resting finger used up one of three and the
    // ignored taps none.
    EXPECT_EQ(wrongAnswersUntilClosed(), 2);
}

TEST_F(ParentalGateTest, TheEasyGateNeedsBothTheCallerAndTheServer) {
    const int code = buildSettings().simpleGateCode;
    const struct {
        bool asked;
        int code, remoteAttempts, attempts;
    } cases[] = {{true, code + 1, 7, 3}, {false, code, 7, 3}, {true, code, 2, 5}, {true, code, 7, 7}};
    for (const auto& [asked, remoteCode, remoteAttempts, attempts] : cases) {
        receiveConfiguration(remoteCode, remoteAttempts);
        button_->setEnableSemplifiedKidsControl(asked);
        openGate();
        // The number 5 is offered by the usual gate and is absent from the easy one.
        EXPECT_EQ(Player::findPicture("kidscontrol_btn_5.png").has_value(), attempts == 3);
        EXPECT_EQ(wrongAnswersUntilClosed(), attempts);
        EXPECT_EQ(events(), Names{"closed"});
    }

    // The last row's settings still hold, so this gate is an easy one.
    openGate();
    const int sum = gateAnswer();
    choose(1);
    // After a wrong answer the easy gate gives the sum away: a sum of 4 is then asked as "4 + 0
    // =".
    EXPECT_EQ(gateQuestion(), format("%d + 0 =", sum));
    choose(sum);
    EXPECT_EQ(events(), (Names{"through", "closed"}));
}

TEST_F(ParentalGateTest, NothingIsAskedAfterSlidingOffOrWithTheGateOff) {
    // Had the slide opened the gate, "opening" would stand before "plain" in the events read at
    // the end.
    player().drag(FAR_AWAY, MIDDLE, 0.1f);
    // With true as second argument the release selector runs directly, with no question before it.
    button_->setSelectorRelease(note("plain"), true);
    tap("home.png");
    wait(1);
    EXPECT_EQ(events(), Names{"plain"});
}

TEST_F(ParentalGateTest, AButtonWithNoLayerAboveItReportsThatAndStillAsks) {
    struct Reporter : KORVO_Bridge {
        void trackEvent(const std::string& category, const std::string& action, const std::string& label,
                        int) override {
            report = {category, action, label};
        }
        Names report;
    };
    auto* reporter = make<Reporter>();
    KORVO_Bridge::setSharedBridge(reporter);
    // Puts the button straight into the scene, so there is no layer above it to hold the panel.
    // The panel must then turn up as a child of the scene.
    scene()->addChild(button_);

    openGate();
    EXPECT_EQ(reporter->report, (Names{"Error", "KidsControl", "eventReleasedInternal"}));
    EXPECT_TRUE(scene()->getChildByTag(KORVO_KidsControlPopUp::TAG));
    choose(gateAnswer());
    EXPECT_EQ(events(), (Names{"through", "closed"}));
}

/// The pixels of a box of the window in the sum's blue.
int blueInkIn(const Image& screen, const Rect& box) {
    int ink = 0;
    // The box is clamped to the picture, since a text may reach past the window's edge and at()
    // must not be asked for pixels outside.
    for (int y = std::max<int>(box.minY(), 0); y < std::min<int>(box.maxY(), screen.height()); ++y) {
        for (int x = std::max<int>(box.minX(), 0); x < std::min<int>(box.maxX(), screen.width()); ++x) {
            // The box counts y from the bottom and the picture its rows from the top: in a picture
            // 1024 high, y 0 is row 1023.
            const Color4 pixel = screen.at(x, screen.height() - 1 - y);
            // Comparing blue with red leaves out white and grey, where the two are alike.
            ink += pixel.b > pixel.r + 80;
        }
    }
    return ink;
}

// With the second half of the table that draws its glyphs garbled, the sum's font still opens, but draws none of
// them: the sum is drawn in the system font, so that a grown-up can answer, and the font is named once.
TEST_F(ParentalGateTest, ASumWhoseFontCannotDrawIsSetInTheSystemFont) {
    std::string font = files::read("LuckiestGuy.ttf").value();
    const auto [start, length] = fontTable(font, "CFF ").value();
    // Garbles from the middle of the table to its end: a table of 40 bytes at 100 is damaged from
    // 120 up to 140.
    garble(font, start + length / 2, start + length);
    const TemporaryFolder damaged;
    files::write(damaged.path() + "/LuckiestGuy.ttf", font);
    files::setAssetOverlay(damaged.path());
    std::vector<std::string> lines;
    log::setSink([&](const std::string& line) { lines.push_back(line); });

    openGate();
    const Player::Sight sum = Player::findText("* + * =").value();
    EXPECT_TRUE(dynamic_cast<Label&>(*sum.node).usesSystemFont());
    // The system font being chosen does not prove that anything was drawn, so the blue pixels are
    // counted too.
    EXPECT_GT(blueInkIn(screenshot(), sum.box), 500);
    choose(gateAnswer());
    EXPECT_EQ(events(), (Names{"through", "closed"}));
    // A second gate draws another sum, which would add a second line to the log if the font were
    // reported each time.
    openGate();
    tap("kidscontrol_btn_close.png");
    wait(0.5f);
    // The sink refers to a local vector and the overlay to a temporary folder, so both are reset
    // before these go out of scope.
    log::setSink({});
    files::setAssetOverlay({});
    EXPECT_THAT(lines, testing::ElementsAre("assets: error: cannot load LuckiestGuy.ttf: its glyphs cannot be drawn"));
}

}  // namespace
