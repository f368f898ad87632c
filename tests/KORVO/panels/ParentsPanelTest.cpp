/*
 * Drives the parents' settings panel and the info panel as a user would, by taps on texts and
 * pictures, and checks what is then on screen, in the store and among the calls the host received.
 * The fixture starts the host before a panel exists, and open() waits for the panel to settle and
 * drops the calls made meanwhile, so that a test sees what its own steps caused. Waits between
 * steps matter, because pages slide and take no taps while they move.
 */
#include "KORVO/panels/KORVO_InfoLayer.h"
#include "KORVO/panels/KORVO_Plus_Settings_Panel.h"
#include "KORVO/services/BuildSettings.h"
#include "KORVO/services/KORVO_Analytics.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "support/Services.h"
#include "support/WidgetTest.h"

namespace {

using enum enNotifyResponse;
using Names = std::vector<std::string>;

TEST(MailCheckTest, TellsAddressesFromOtherTexts) {
    // 145 letters and the five characters of "@b.it" make 150, the longest text accepted. The
    // variant with "é" has 151 bytes but still 150 characters, so it passes only if characters are
    // counted.
    const std::string longest = std::string(145, 'a') + "@b.it";
    for (const std::string& text : Names{"a@b.it", "a@b@c.d", longest, "é" + longest.substr(1)}) {
        EXPECT_TRUE(ParentsPanel::checkMail(text)) << text;
    }
    // The last text is the longest address with one more letter, 151 characters, and is refused.
    for (const std::string& text : Names{"", "@b.it", "a.b@mail", "a@b.c", "ab.it", "a" + longest}) {
        EXPECT_FALSE(ParentsPanel::checkMail(text)) << text;
    }
}

class ParentsPanelTest : public WidgetTest {
protected:
    ParentsPanelTest() : WidgetTest({1024, 768}) { startHost(); }

    // Works for any panel type with a create() function. The result of hostCalls() is dropped on
    // purpose, to empty the record before the test goes on.
    template <class Panel>
    Panel* open() {
        Panel* panel = add(Panel::create());
        wait(1.5f);
        hostCalls();
        return panel;
    }
    // value() throws when the text is not on screen, so a wrong page ends the test here instead of
    // tapping somewhere else.
    void tapText(const std::string& text) { player().tap(Player::findText(text).value().box.centre()); }
};

// One panel serves all cases, so each message box has to be gone before the next click. In the
// third case the second answer changes nothing, and in the fourth the answer about sharing is
// passed over. An address already listed thanks the user but reports no event.
TEST_F(ParentsPanelTest, TellsTheOutcomeOfASignUpOnce) {
    const struct {
        std::vector<enNotifyResponse> answers;
        const char* message;
        Names events;
    } cases[] = {
        {{NewsletterAlreadyListed}, "Thank you*", {}},
        {{NewsletterFailed}, "That did not work*", {"Newsletter, Subscribe, Error"}},
        {{NewsletterFailed, NewsletterAlreadyListed}, "That did not work*", {"Newsletter, Subscribe, Error"}},
        {{ShareSucceeded, NewsletterSignedUp}, "Thank you*", {"Newsletter, Subscribe, OK"}},
    };
    auto* panel = open<KORVO_Plus_Settings_Panel>();
    for (const auto& [answers, message, events] : cases) {
        panel->onBtnNewsletterClick(nullptr);
        for (const enNotifyResponse answer : answers) KORVO_NotifyResponse::post(NOTIFY_ResponseMessage, answer);
        wait(3);
        EXPECT_TRUE(Player::findText(message)) << message;
        EXPECT_EQ(hostEvents(), events);
        // The message is still up three seconds after the answer and gone after six.
        wait(3);
        EXPECT_FALSE(panel->getmbox());
    }
}

TEST_F(ParentsPanelTest, AnAddressCanBeCorrectedAlsoAfterALateAnswer) {
    auto* panel = open<KORVO_Plus_Settings_Panel>();
    // This answer comes before the button is clicked, so no sign-up is waiting for it; the edit
    // box must still work afterwards.
    KORVO_NotifyResponse::post(NOTIFY_ResponseMessage, NewsletterSignedUp);
    panel->onBtnNewsletterClick(nullptr);
    player().type("anna");
    EXPECT_TRUE(Player::findPicture("mail_error.png"));

    tap("settingsplus_editbox.png");
    wait(3);
    EXPECT_TRUE(Player::findPicture("settingsplus_back_token.png"));
    EXPECT_FALSE(Player::findPicture("mail_*"));
}

TEST_F(ParentsPanelTest, APageThatHasSlidAwayTakesNoTouches) {
    open<KORVO_Plus_Settings_Panel>();
    // The row's height is noted while its page is in view, because the later tap must land where
    // the row used to be.
    const float voteRow = Player::findText("Rate Splotchly")->box.midY();
    tapText("Help");
    wait(1);
    player().tap({60, voteRow});
    EXPECT_EQ(hostCalls("openReviewsPage*"), Names{});

    // Heights grow upwards, so the larger midY belongs to the question that stands higher.
    EXPECT_GT(Player::findText("How do we play?")->box.midY(), Player::findText("Why am I asked*")->box.midY());
    tapText("How do we play?");
    // There is no wait after the tap on the question, so the back button is hit while the answer
    // is still sliding in, and the answer stays.
    tap("settingsplus_btn_back.png");
    wait(1);
    EXPECT_TRUE(Player::findText("Tap something in the house*")) << "a tap during a slide does nothing";
}

TEST_F(ParentsPanelTest, TheContactBlockPutsItsCaptionRightOfTheMailIconAndItsTwoLinesInTheTextStyle) {
    open<KORVO_Plus_Settings_Panel>();
    tapText("Help");
    wait(1);
    const Player::Sight caption = Player::findText("Contact us").value();
    const std::vector<Player::Sight> pictures = Player::pictures();
    // The caption is a child of the button's sprite. Looking its parent up among the pictures
    // gives the button's box, against which the shares of 0.2 and 0.12 are measured.
    const Rect button = std::ranges::find(pictures, caption.node->getParent(), &Player::Sight::node)->box;
    EXPECT_NEAR(caption.box.minX(), button.minX() + 0.2f * button.size.width, 1);
    const Rect icon = Player::findPicture("settingsplus_icona_mail_portrait.png").value().box;
    EXPECT_NEAR(icon.size.width, 0.12f * button.size.width, 0.5f);
    EXPECT_LT(icon.maxX(), caption.box.minX());

    const auto* question = dynamic_cast<Label*>(Player::findText("Still stuck?").value().node);
    const auto* answer = dynamic_cast<Label*>(Player::findText("Write to us*").value().node);
    EXPECT_EQ(question->getFontSize(), answer->getFontSize());
    EXPECT_EQ(question->getColor(), answer->getColor());
}

TEST_F(ParentsPanelTest, ResetAsksFirst) {
    // Set before the panel is opened, so that the panel finds it when it is built.
    store().setBool("INFORESET_ENABLED", true);
    const std::string map = files::writableDirectory() + "not_used.xml";
    files::write(map, "<map/>");
    open<KORVO_Plus_Settings_Panel>()->setSelectorButtonResetMapClicked(note("reset"));
    tapText("Game settings");
    // Cancelling has to come first, since confirming deletes the file both rounds look at. As a
    // number, confirmed is also the count of reset events expected: 0, then 1.
    for (const bool confirmed : {false, true}) {
        wait(1);
        tapText("Reset");
        wait(1.5f);
        tap(confirmed ? "btnok.png" : "btncancel.png");
        EXPECT_NE(files::exists(map), confirmed);
        EXPECT_EQ(events().size(), confirmed);
    }
}

TEST_F(ParentsPanelTest, TheInfoPanelGivesTheMakersAddresses) {
    open<KORVO_InfoLayer>();
    Names shown;
    for (const Player::Sight& text : Player::texts()) shown.push_back(text.name);
    // The expected lines are put together from the build settings, so the test holds for whatever
    // addresses a build carries.
    const BuildSettings& maker = buildSettings();
    for (const std::string& line : {"WEB: " + maker.webSite, "INFO: " + maker.supportEmail, maker.webSite}) {
        EXPECT_THAT(shown, testing::Contains(line));
    }
}

TEST_F(ParentsPanelTest, TheTrackingPreferenceIsStoredAndReportedOnLeaving) {
    // The preference counts as on when nothing is stored, so the first change turns it off. The
    // second round opens a new panel, which has to start from the stored value to turn it on
    // again.
    for (const bool tracking : {false, true}) {
        open<KORVO_InfoLayer>()->changeTrackingPref();
        tap("info_X_chiusura.png");
        wait(1);
        EXPECT_EQ(store().getBool(analytics::USER_ENABLED, true), tracking);
        EXPECT_EQ(hostEvents(),
                  Names{std::string("Tracking, UserDidChangePreference, ") + (tracking ? "enabled" : "disabled")});
    }
}

}  // namespace
