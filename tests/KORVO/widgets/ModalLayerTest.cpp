/*
 * Panels, questions and notices are opened over a scene, and the tests follow them from sliding in
 * to being freed. Their selectors write into one list, so its order shows that an answer is
 * reported before the closing. Input during the slide is treated differently from input at rest,
 * which is why many steps first wait 1.1 seconds.
 */
#include "KORVO/services/KORVO_AudioEngine.h"
#include "KORVO/widgets/KORVO_Button.h"
#include "KORVO/widgets/KORVO_MessageBox.h"
#include "engine/platform/KeyValueStore.h"
#include "support/WidgetTest.h"

namespace {

class ModalLayerTest : public WidgetTest {
protected:
    KORVO_MessageBox* ask() {
        auto* box = add(KORVO_MessageBox::create("Sure?", "popupmessage.png", 60, "btnok.png", "btncancel.png"));
        box->setYesButtonPressedSelector(note("yes"));
        box->setNoButtonPressedSelector(note("no"));
        box->setClosePanelSelector(note("closed"));
        return box;
    }
};

TEST_F(ModalLayerTest, APanelSlidesInShieldsWhatIsBehindAndClosesOnce) {
    add(KORVO_Button::create("home.png"), MIDDLE)->setSelectorRelease(note("behind"));
    auto* panel = add(makeAndInit<BarePanel>());
    panel->setClosePanelSelector(note("closed"));
    EXPECT_LT(panel->getPanelNode()->getPositionY(), 0);
    wait(1.1f);
    EXPECT_TRUE(isNear(panel->getPanelNode()->getPosition(), MIDDLE));
    // This tap must stop at the panel; had it reached the button behind, "behind" would be in the
    // events read below.
    player().tap(MIDDLE);

    player().press(Key::Back);
    // A second request while the panel is already closing must not report again. The closing
    // itself is reported once the panel has gone, so the list is still empty here.
    panel->onBtnCloseClick(nullptr);
    EXPECT_EQ(events(), Names{});
    wait(0.4f);
    EXPECT_EQ(sounds(), (Names{"boing.mp3", "boing.mp3"}));
    player().tap(MIDDLE);
    EXPECT_EQ(events(), (Names{"closed", "behind"}));
}

TEST_F(ModalLayerTest, APanelHushesOnlyWhatIsSwitchedOn) {
    auto* audioEngine = KORVO_AudioEngine::sharedInstance();
    // Music and effects volume travel together as a Vec2 so that isNear can compare both at once.
    const auto volumes = [&] { return Vec2(audioEngine->getBackgroundMusicVolume(), audioEngine->getEffectsVolume()); };
    for (const bool musicOff : {false, true}) {
        store().setBool("MUSIC_DISABLED", musicOff);
        audioEngine->setBackgroundMusicVolume(0.7f);
        auto* panel = makeAndInit<BarePanel>();
        // Has to be set before the panel is added, because the volumes are expected to have
        // changed as soon as it is in the scene.
        panel->setTurnDownVolume(true);
        add(panel);
        EXPECT_TRUE(isNear(volumes(), {musicOff ? 0.7f : 0.1f, 0}));
        panel->removeFromParent();
        // The music does not return to the 0.7 it had before but to 0.2, and the effects to 1.
        // With the music switched off its volume is left alone throughout.
        EXPECT_TRUE(isNear(volumes(), {musicOff ? 0.7f : 0.2f, 1}));
    }
}

TEST_F(ModalLayerTest, AQuestionTakesOneAnswerEvenFromTwoFingers) {
    const WeakPtr<KORVO_MessageBox> box = ask();
    wait(1.1f);
    // The offset is 0.22 * 0.6 * 768, about 101.4, which puts No at 282.6 and Yes at 485.4.
    EXPECT_NEAR(placeOf("btncancel.png").x, 384 - 0.22f * 0.6f * 768, 0.1f);
    EXPECT_NEAR(placeOf("btnok.png").x, 384 + 0.22f * 0.6f * 768, 0.1f);

    // One finger rests on No while another taps Yes. Lifting the first must not give a second
    // answer.
    player().down(placeOf("btncancel.png"), 1);
    tap("btnok.png");
    player().up(1);
    EXPECT_EQ(events(), (Names{"yes", "closed"}));
    wait(0.4f);
    EXPECT_EQ(box.get(), nullptr);
}

TEST_F(ModalLayerTest, TheBackKeyAnswersNoOnlyWhenAskedToAndAtRest) {
    auto* box = ask();
    box->setManageKeyBack(true);
    // The key is ignored here because the box is still sliding in, and the next time because the
    // box is told not to handle it. The third press meets both conditions.
    player().press(Key::Back);
    wait(1.1f);
    box->setManageKeyBack(false);
    player().press(Key::Back);
    EXPECT_EQ(events(), Names{});
    box->setManageKeyBack(true);
    player().press(Key::Back);
    EXPECT_EQ(events(), (Names{"no", "closed"}));
}

TEST_F(ModalLayerTest, ANoticeReplacesTheLastOneAndClosesItself) {
    auto* layer = add(KORVO_Layer::create());
    layer->showMessageBox("First", 0);
    layer->showOfflineNotice();
    // The notice is still up at 3.9 seconds and gone by 4.4, with no button to press. A single
    // text shows that the first box has made way for it.
    wait(3.9f);
    ASSERT_EQ(Player::texts().size(), 1u);
    EXPECT_TRUE(Player::findText("No internet*"));
    EXPECT_FALSE(Player::findPicture("btnok.png"));
    wait(0.5f);
    EXPECT_TRUE(layer->getChildren().empty());
}

TEST_F(ModalLayerTest, ATimeoutShowsItsOwnCopyOfTheTextAndThenWaitsOrCloses) {
    for (const bool okOnTimeout : {false, true}) {
        const WeakPtr<KORVO_Layer> layer = add(KORVO_Layer::create());
        std::string timeoutText = "This is taking too long";
        layer->showMessageBox("Sending", 2, timeoutText.c_str(), true, okOnTimeout);
        // Writing over the characters in place would show up in a box that had merely kept the
        // pointer.
        timeoutText.assign(timeoutText.size(), '#');
        wait(3);
        EXPECT_TRUE(Player::findText("This is taking too long"));
        wait(3.2f);
        // With an OK button the box stays until it is tapped; without one it has closed itself by
        // now, 6.2 seconds in.
        if (okOnTimeout) {
            tap("btnok.png");
            wait(0.1f);
        }
        EXPECT_EQ(layer.get(), nullptr) << "the layer asked to leave with its box";
    }
}

}  // namespace
