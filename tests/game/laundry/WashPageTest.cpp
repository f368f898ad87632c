/*
 * Plays the washing station through a wash: garments go from the basket into the drum, soap is
 * poured, the water button fills the machine, the drum turns, and the same button drains it. The
 * helpers follow that order, startWash() up to the filling and finishWash() from the end of the
 * turning to the closing panel. Tests check the page's state, the ledger and the pictures and
 * sound loops, also when steps come in another order, fingers interfere, the page is left early or
 * the drum's scene cannot be loaded.
 */
#include <regex>

#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "game/laundry/LaundryPageTest.h"
#include "game/laundry/WashPage.h"

namespace {

using State = WashPage::State;

class WashPageTest : public LaundryPageTest {
protected:
    // Null when the running scene's first child is some other page.
    static WashPage* page() { return dynamic_cast<WashPage*>(stage().runningScene()->getChildren().front().get()); }
    static int inBasket() { return LaundryPageTest::inBasket("cestaBase_WashPage.png"); }

    void open(const std::vector<int>& dirty = {}) { openWith(GameManager::WashScene, dirty, GameManager::Dirty); }

    void loadDrum() {
        // The number is read once, before the first drag, because each garment that goes in lowers
        // it.
        for (int left = inBasket(); left > 0; --left) play("drag cestaBase_WashPage.png cestello_washpage.png 0.2");
    }

    void holdOverTray(int bottle, float seconds) {
        // The finger stays down at the end, so the caller has to play "up" or go on moving the
        // bottle.
        play(format("down detersivo%d_chiuso* \n move 0.6,0.5 0.2 \n wait %f", bottle, seconds));
    }

    void pour(int bottle) {
        holdOverTray(bottle, 1.2f);
        // The bottle needs this moment to fly home; until then a touch on another bottle drags
        // nothing.
        play("up \n wait 0.3");
    }

    void startWash() {
        loadDrum();
        pour(1);
        play("tap btn_acqua*");
    }

    void finishWash() {
        // A failed assertion here leaves this helper but not the test that called it.
        ASSERT_TRUE(player().waitUntil([] { return page()->getCurrentState() == State::ReadyToDrain; }, 20));
        play("tap btn_acqua* \n expect panel HappyPage");
    }
};

TEST_F(WashPageTest, WashesTheWholeLedgerThoughOnlyFiveFit) {
    open({501, 502, 901, 902, 1101, 1102, 1103});
    startWash();
    EXPECT_EQ(count("*_palla.png"), 5);
    EXPECT_EQ(count("calze*"), 0);
    // Loading and starting change nothing in the ledger. All seven garments, with the two that
    // never were in the drum, become Washed at the end.
    EXPECT_EQ(manager().getVestiti(GameManager::Dirty).size(), 7u);

    const double start = player().secondsPlayed();
    finishWash();
    EXPECT_NEAR(player().secondsPlayed() - start, 15, 2);
    EXPECT_EQ(manager().getVestiti(GameManager::Washed).size(), 7u);
}

TEST_F(WashPageTest, TheDemonstrationLeavesTheLedgerAlone) {
    open();
    EXPECT_EQ(inBasket(), 5);
    // The basket's five garments came from an empty ledger. This one is added after the page has
    // opened, so the wash must not touch it.
    manager().updateVestito({501, GameManager::Dirty});
    startWash();
    finishWash();
    EXPECT_EQ(manager().getVestiti(GameManager::Dirty).size(), 1u);
    EXPECT_TRUE(manager().getVestiti(GameManager::Washed).empty());
}

TEST_F(WashPageTest, PouringFirstSkipsThatStepAndTheLastBottleColoursTheWater) {
    open({1101});
    pour(1);
    pour(2);
    // Soap alone does not let the water in, as the drum is still empty.
    play("tap btn_acqua* \n expect no-picture btn_acqua_on.png");
    EXPECT_EQ(page()->getCurrentState(), State::Loading);

    // With the soap already in, the last garment takes the page straight from Loading to
    // ReadyToFill.
    loadDrum();
    EXPECT_EQ(page()->getCurrentState(), State::ReadyToFill);
    play("tap btn_acqua* \n wait 1");
    EXPECT_EQ(picture("bubble_washer.png")->getColor(), (Color3{255, 176, 240}));
}

TEST_F(WashPageTest, TheButtonsShowWhatTheMachineDoes) {
    open({1101});
    play("tap btn_acqua* \n tap btn_centrifuga_o* \n expect no-picture btn_*_on.png");
    startWash();
    play("tap btn_acqua* \n expect picture btn_acqua_on.png");  // While it fills.
    play("wait 3 \n tap btn_acqua* \n expect picture btn_acqua_on.png");

    // The motor started with the water, so this tap switches it off. Twenty seconds would be
    // enough for a whole wash, yet the page stays in Washing while the drum is not driven.
    play(
        "tap btn_centrifuga_o* \n expect no-picture btn_centrifuga_on.png \n expect no-loop washer_motor.mp3 \n wait "
        "20");
    EXPECT_EQ(page()->getCurrentState(), State::Washing);
    play("tap btn_centrifuga_o* \n expect picture btn_centrifuga_on.png \n expect loop washer_motor.mp3");
    finishWash();
}

TEST_F(WashPageTest, AGarmentThatMissesTheDrumGoesBackToTheBasket) {
    open({1101});
    // Finger 1 taps a bottle while the first finger holds the garment, and the bottle must stay
    // closed.
    play(
        "down cestaBase_WashPage.png \n move 0.1,0.6 0.2 \n tap detersivo1_chiuso* 1 \n expect no-picture "
        "detersivo1_aperto*");
    EXPECT_EQ(inBasket(), 0);
    play("up \n expect no-picture *_palla.png");
    EXPECT_EQ(inBasket(), 1);

    // Going to the background in the middle of a drag returns the garment just as a missed drop
    // does.
    play("down cestaBase_WashPage.png \n background \n foreground \n wait 0.1 \n expect no-picture *_palla.png");
    EXPECT_EQ(inBasket(), 1);
    EXPECT_EQ(page()->getCurrentState(), State::Loading);
}

TEST_F(WashPageTest, ATouchWhileABottleFliesHomeDragsNothing) {
    open({1101});
    holdOverTray(1, 0.1f);
    play(
        "up \n down detersivo2_chiuso* \n move 0.6,0.5 0.5 \n expect no-picture detersivo?_aperto* \n expect no-loop "
        "svuota*");
    EXPECT_EQ(count("detersivo?_chiuso*"), 6) << "three bottles and their shadows";
}

TEST_F(WashPageTest, ThePoisonBringsOneMotherAtATime) {
    open({1101});
    holdOverTray(3, 0.3f);
    // The bottle goes on moving over the tray, which must not call a second mother while the first
    // is there.
    play("move 0.62,0.5 0.5");
    EXPECT_EQ(count("angryMom_E?_F0.png"), 1);
    play("up \n wait 3 \n expect no-picture angryMom*");
    holdOverTray(3, 0.3f);
    EXPECT_EQ(count("angryMom_E?_F0.png"), 1);
}

TEST_F(WashPageTest, NoLoopOutlivesThePage) {
    for (const char* exit : {"back", "tap home.png 1", "page 6"}) {
        open({1101});
        startWash();
        holdOverTray(2, 0.1f);
        play("expect loop washer_motor.mp3 \n expect loop svuota_shampoo.mp3");
        // Finger 1 taps the home button because the first finger still holds the bottle. The "up"
        // comes after the page has gone, and frees that finger for the next round.
        play(
            format("%s \n wait 3 \n expect no-loop washer_motor.mp3 \n expect no-loop svuota_shampoo.mp3 \n up", exit));
    }
}

TEST_F(WashPageTest, TheWashMayEndBehindTheCurtainWithoutItsHint) {
    open({1101});
    startWash();
    // The reference keeps the page alive after the scene has changed, so that its state can still
    // be read.
    const RefPtr<WashPage> leaving = page();
    const Node* drum = picture("cestello_washpage.png");
    const float start = drum->getRotation();
    // A whole wash takes a little over 2160 degrees, six turns. Leaving at 2130 lets the last part
    // pass while the page is closing.
    ASSERT_TRUE(player().waitUntil([&] { return std::abs(drum->getRotation() - start) > 2130; }, 20));
    play("tap home.png \n wait 3");
    EXPECT_EQ(leaving->getCurrentState(), State::ReadyToDrain);
    EXPECT_EQ(manager().getVestiti(GameManager::Dirty).size(), 1u);
}

// A garment dropped into a drum whose scene was damaged, or a scene without the pulley, once brought the game down; a
// wall with a negative friction hung it.
TEST_F(WashPageTest, ADrumThatCannotLoadLeavesAPageThatStillAnswers) {
    player();
    files::setAssetOverlay(files::writableDirectory());
    // Read before the loop writes its own file of that name, so that each damage starts from the
    // packaged text.
    const std::string packaged = files::read("lavatrice.json").value();
    const std::string withoutPulley = std::regex_replace(packaged, std::regex("\"puleggia\""), "\"altro\"");
    const std::string slippery = std::regex_replace(packaged, std::regex("\"friction\": 0.6"), "\"friction\": -1",
                                                    std::regex_constants::format_first_only);
    for (const auto& [text, exit] : {std::pair{packaged.substr(0, 500), "back"},
                                     std::pair{withoutPulley, "tap home.png"}, std::pair{slippery, "back"}}) {
        files::write(files::writableDirectory() + "lavatrice.json", text);
        open({1101, 501});
        play("expect no-picture cestello_washpage.png");
        // The drum has no picture here, so the garments are dropped on the machine instead.
        for (int left = inBasket(); left > 0; --left) play("drag cestaBase_WashPage.png lavatrice_washpage.png 0.2");
        EXPECT_EQ(inBasket(), 0);
        pour(1);
        play("tap btn_acqua* \n wait 3 \n tap btn_centrifuga_o* \n tap btn_centrifuga_o* \n wait 3 \n tap btn_acqua*");
        EXPECT_EQ(page()->getCurrentState(), State::Washing) << "the drum never turns, so the wash waits";
        play(format("%s \n await page MainPage", exit));
    }
    files::setAssetOverlay("");
}

}  // namespace
