/*
 * Buttons and check boxes are put in a scene, touched by a simulated player and judged by what is
 * then seen, heard and reported. A test adds its widget first, because touches and picture
 * searches work on what the scene holds at that moment. Sounds and events gather in lists that are
 * emptied when read, so an expectation covers what happened since the last reading. Language and
 * asset overlay are set outside the widgets, and a text or picture made later follows them.
 */
#include <filesystem>

#include "KORVO/widgets/KORVO_Button.h"
#include "KORVO/widgets/KORVO_CheckBox.h"
#include "KORVO/widgets/KORVO_LabelTTF.h"
#include "KORVO/widgets/Layout.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "support/WidgetTest.h"

namespace {

using ButtonTest = WidgetTest;

TEST_F(ButtonTest, ClicksAndShrinksLessWhenLarge) {
    // The press takes 0.05 off a scale of 1 but 0.03 off a scale of 2, so the shrinking is not a
    // fixed share of the scale.
    for (const auto& [scale, pressedScale] : {std::pair{1.0f, 0.95f}, {2.0f, 1.97f}}) {
        auto* button = KORVO_Button::create("home.png");
        button->setScale(scale);
        add(button, MIDDLE);
        player().down(MIDDLE);
        wait(0.2f);
        EXPECT_FLOAT_EQ(button->getScale(), pressedScale);
        player().up();
        player().tap(MIDDLE);  // Too soon for another press effect.
        wait(0.2f);
        EXPECT_FLOAT_EQ(button->getScale(), scale);
        // The second press comes too early to sound, yet its release does, hence one fase1 against
        // two fase2. The button of the first round still lies beneath in the second, so three
        // names again also mean that one button alone reacted.
        EXPECT_EQ(sounds(), (Names{"tap2_fase1.mp3", "tap2_fase2.mp3", "tap2_fase2.mp3"}));
    }
}

TEST_F(ButtonTest, APressedPictureAndItsOwnSoundReplaceTheUsualOnes) {
    add(KORVO_Button::create("btnok.png", "btncancel.png", "boing.mp3"), MIDDLE);
    player().down(MIDDLE);
    EXPECT_FALSE(Player::findPicture("btnok.png"));
    EXPECT_TRUE(isNear(placeOf("btncancel.png"), MIDDLE));
    // Sliding off while still pressed must bring the usual picture back, and lifting outside adds
    // no further sound.
    player().move(FAR_AWAY, 0.1f);
    player().up();
    EXPECT_TRUE(Player::findPicture("btnok.png"));
    EXPECT_FALSE(Player::findPicture("btncancel.png"));
    EXPECT_EQ(sounds(), Names{"boing.mp3"});
}

TEST_F(ButtonTest, SwitchesToggleAndARadioGroupKeepsOneChosen) {
    std::vector<KORVO_Button*> group;
    for (float x : {100, 300, 500}) {
        group.push_back(add(KORVO_Button::create("btnok.png", "btncancel.png"), {x, 500}));
        group.back()->setSwitchModality(true);
    }
    // Taps one button and spells the state of the group, '_' for a button that is switched on and
    // 'o' for one that is off. A switched-on button has its own opacity at 0, which is checked on
    // the way.
    const auto looksAfterTapping = [&](int index) {
        player().tap(group[index]->getPosition());
        std::string looks;
        for (const KORVO_Button* button : group) {
            EXPECT_EQ(button->getSwitchState(), button->getOpacity() == 0);
            looks += button->getSwitchState() ? '_' : 'o';
        }
        return looks;
    };
    EXPECT_EQ(looksAfterTapping(1), "o_o");
    EXPECT_EQ(looksAfterTapping(2), "o__");
    EXPECT_EQ(looksAfterTapping(2), "o_o");

    // In a group the tapped button is the one left off while the others are switched on: from
    // "o_o", tapping the middle one gives "_o_". Tapping it again changes nothing, so the choice
    // cannot be undone without choosing another.
    for (KORVO_Button* button : group) button->setRadioButtons(group);
    EXPECT_EQ(looksAfterTapping(1), "_o_");
    EXPECT_EQ(looksAfterTapping(1), "_o_");
    EXPECT_EQ(looksAfterTapping(0), "o__");
}

TEST_F(ButtonTest, LabelsFollowTheLanguage) {
    const struct {
        const char* language;
        const char* text;
        bool systemFont;
        float size, offset;
    } cases[] = {
        {"it", "PERCHé NO", false, 48, 2.4f},
        {"ar", "PERCHé NO", false, 48, 2.4f},
        {"ru", "Perché no", true, 50, 0},
    };
    auto* button = add(KORVO_Button::create("popupmessage.png"), MIDDLE);
    for (const auto& expected : cases) {
        setLanguageCode(expected.language);
        button->setText("Perché no", FONT_MONTSERRAT_BOLD, 50);
        // Setting the text again must replace the label, not add a second one. The assertion also
        // guards the call to front() below.
        ASSERT_EQ(Player::texts().size(), 1u);
        const auto* label = static_cast<Label*>(Player::texts().front().node);
        EXPECT_EQ(label->getString(), expected.text);
        EXPECT_EQ(label->usesSystemFont(), expected.systemFont);
        EXPECT_FLOAT_EQ(label->getFontSize(), expected.size);
        EXPECT_TRUE(isNear(Player::texts().front().box.centre(), MIDDLE + Vec2(0, expected.offset)));
    }
}

TEST_F(ButtonTest, ACheckBoxTogglesBetweenItsTwoSelectors) {
    auto* box = add(KORVO_CheckBox::create("home.png", "btnok.png", false), MIDDLE);
    std::vector<bool> seen;
    box->setSelectorPressed([&](Ref*) { seen.push_back(box->getChecked()); });
    box->setSelectorRelease([&](Ref*) { seen.push_back(box->getChecked()); });
    EXPECT_FALSE(Player::findPicture("btnok.png"));
    player().tap(MIDDLE);
    EXPECT_TRUE(Player::findPicture("btnok.png"));
    player().tap(MIDDLE);
    // The pressed selector runs before the state flips and the release selector after it, so the
    // first tap records false, true and the second true, false.
    EXPECT_EQ(seen, (std::vector{false, true, true, false}));
}

// A button whose packaged picture is damaged, or whose frame is missing, keeps its place and its touches but shows
// nothing; one that ignores touches on clear pixels takes none. One whose picture comes from anywhere else is not made.
// A label whose font is missing is set in the system font.
TEST_F(ButtonTest, MissingPicturesLeaveButtonsThatShowNothing) {
    const std::string over = files::writableDirectory() + "over/";
    std::filesystem::create_directory(over);
    std::string garbled = files::read("home.png").value();
    // Inverting the bytes keeps the file's length but destroys its content, so the file is found
    // and yet cannot be decoded.
    for (char& byte : garbled) byte = static_cast<char>(~byte);
    files::write(over + "home.png", garbled);
    files::setAssetOverlay(over);
    constexpr Color4 BEHIND{10, 200, 30, 255};
    // The block gives the middle a known colour; reading that colour through the button proves
    // that nothing was drawn over it.
    addBlock({0, 0, 768, 1024}, BEHIND);

    EXPECT_EQ(KORVO_TouchObject::create("nowhere.png"), nullptr);
    const struct {
        // The counted reference keeps a button alive before it is added and after it is removed
        // from its parent.
        RefPtr<KORVO_Button> button;
        bool ignoresClearPixels;
        Names events;
    } cases[] = {{KORVO_Button::create("home.png"), false, {"released"}},
                 {KORVO_Button::createWithSpriteFrameName("no.png"), false, {"released"}},
                 {KORVO_Button::create("home.png"), true, {}}};
    for (const auto& [button, ignoresClearPixels, expected] : cases) {
        button->setSelectorRelease(note("released"));
        button->setDiscardTouchOnAlphaChannel(ignoresClearPixels);
        scaleToWidth(add(button.get(), MIDDLE), 200);
        EXPECT_EQ(pixelAt(MIDDLE), BEHIND);
        player().tap(MIDDLE);
        EXPECT_EQ(events(), expected);
        // Without this the next case's tap could land on a button of an earlier case.
        button->removeFromParent();
    }

    auto* label = KORVO_LabelTTF::create("text", {"nowhere.ttf", 0, "nowhere.ttf", 0}, 20, false);
    EXPECT_TRUE(label->usesSystemFont());
    // The names are in alphabetical order, not the order of use: nowhere.png was asked for first
    // but stands third. The damaged home.png serves two buttons and is listed once.
    EXPECT_THAT(log::missingAssets(), testing::ElementsAre("home.png", "no.png", "nowhere.png", "nowhere.ttf"));
    files::setAssetOverlay({});
}

}  // namespace
