/*
 * Plays the page where the child is made, and checks what it saves when left through the home
 * button. The fixture stores a known girl first, so a test can compare the piece ids, the dirt,
 * the laundry ledger and the reported label before and after. A real change replaces the pieces,
 * clears dirt and ledger and reports one label; choosing what is already there leaves them alone.
 */
#include <gmock/gmock.h>

#include <set>

#include "KORVO/services/KORVO_Bridge.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/common/GameManager.h"
#include "support/EngineTest.h"

namespace {

struct LabelCollector : KORVO_Bridge {
    // Other categories are dropped, so events from elsewhere in the game do not upset the expected
    // labels.
    void trackEvent(const std::string& category, const std::string&, const std::string& label, int) override {
        if (category == "FacePage") labels.push_back(label);
    }
    std::vector<std::string> labels;
};

/// Starts in the creator, with a dirty, dressed girl of the second skin and hair style.
class FacePageTest : public GameTest {
protected:
    FacePageTest() {
        KORVO_Bridge::setSharedBridge(bridge_.get());
        // The first call starts the game, which has to be up before its state is changed; the
        // bridge is set even earlier.
        player();
        CharacterNode* girl = state().loadCharacterNode();
        girl->setIsFemale(true);
        girl->setEtnia(2);
        for (const auto& [id, kind] :
             {std::pair{2006, 20}, {102, 1}, {706, 2}, {806, 3}, {1022, 4}, {1107, 6}, {506, 5}}) {
            girl->loadObject(id, kind);
        }
        state().saveCharacter(girl);
        state().setCharacterIsDirty(true);
        // The dirt and this ledger entry are there to show whether leaving the page wiped them.
        state().updateVestito({1107, GameManager::Dirty});
        play("page 2");
    }

    static GameManager& state() { return *GameManager::sharedInstance(); }

    // A set gives the ids in rising order, so the tests can list them without regard to the order
    // in which they were saved.
    static std::set<int> savedObjects() {
        std::set<int> ids;
        for (const auto& object : state().loadModelCharacter()->objects) ids.insert(object->idobj);
        return ids;
    }

    RefPtr<LabelCollector> bridge_ = makeRef<LabelCollector>();
};

TEST_F(FacePageTest, AChangedChildKeepsItsStyleAndStartsClean) {
    play("wait 3\ntap sex_M_on.png\ntap etnia_3_on.png\nexpect picture capelli_M_E3_04_btn.png\ntap home.png");
    // The pieces change with the child, such as 706 to 703, but the style stays. Hair goes from
    // 1022 to 1010: with four styles to a child these are 5 * 4 + 2 and 2 * 4 + 2, the second
    // style both times.
    EXPECT_THAT(savedObjects(), testing::ElementsAre(103, 502, 703, 803, 1010, 1103, 2003));
    EXPECT_FALSE(state().getCharacterIsDirty());
    EXPECT_TRUE(state().findVestito(1107).absent);
    EXPECT_THAT(bridge_->labels, testing::ElementsAre("Orientale_Male_2"));
}

TEST_F(FacePageTest, EarlyAndRepeatedChoicesChangeNothing) {
    const std::set<int> before = savedObjects();
    // These taps would change the child, but they come 1.5 seconds after the page opens, too early
    // to count.
    play("wait 1.5\ntap etnia_4_on.png\ntap capelli_F_E2_01_btn.png");
    // By now taps count, but they pick the sex, skin and hair the girl already has.
    play("wait 1.5\ntap sex_F_on.png\ntap etnia_2_on.png\ntap capelli_F_E2_02_btn.png\ntap home.png");
    EXPECT_EQ(savedObjects(), before);
    EXPECT_TRUE(state().getCharacterIsDirty());
    EXPECT_FALSE(state().findVestito(1107).absent);
    EXPECT_THAT(bridge_->labels, testing::IsEmpty());
}

TEST_F(FacePageTest, AChildSavedWithAnEthnicityItsPiecesDoNotHaveLeavesAsItWasSeenAndLaughs) {
    const std::string path = files::writableDirectory() + "collection.xml";
    std::string saved = files::read(path).value();
    // The nine characters replaced are the whole attribute with its quotes. The pieces stay those
    // of the second skin.
    files::write(path, saved.replace(saved.find("etnia=\"2\""), 9, "etnia=\"99\""));
    state().setCharacterIsDirty(false);
    play(
        "set TUTORIAL_STATE 11\npage 2\nwait 3\nexpect picture capelli_F_E2_02_btn.png\ntap home.png\nawait page "
        "MainPage\n"
        "await picture espressione_F_E2_laughing.png");
    const modelCharacter* written = state().loadCollection()->getCharacters().at(0);
    // The skin is worked out again from the pieces and written back as 2, so 99 does not survive
    // in the file.
    EXPECT_EQ(written->getEtnia(), 2);
    std::set<int> writtenIds;
    for (const auto& object : written->objects) writtenIds.insert(object->idobj);
    EXPECT_THAT(writtenIds, testing::ElementsAre(102, 506, 706, 806, 1022, 1107, 2006));
    EXPECT_THAT(log::missingAssets(), testing::IsEmpty());
}

TEST_F(FacePageTest, TheDiceReachesEveryChildAndEachIsOfOnePiece) {
    play("wait 3");
    std::set<std::string> hairSeen;
    // Two sexes, four skins and four styles make 32. Were each equally likely, 400 rolls would
    // miss one of them about once in ten thousand runs; the loop stops as soon as it has them.
    for (int roll = 0; roll < 400 && hairSeen.size() < 32; ++roll) {
        play("tap btn_random.png");
        const std::string hair = Player::findPicture("capelli_?_E?_0?.png").value().name;
        // From "capelli_M_E3_04.png" this takes "M_E3". The head is the same for both sexes, so
        // its picture needs just "E3".
        const std::string child = hair.substr(8, 4);
        play("expect picture corpo_" + child + ".png\nexpect picture testa_" + child.substr(2) + ".png");
        hairSeen.insert(hair);
    }
    EXPECT_EQ(hairSeen.size(), 32u);
    EXPECT_THAT(log::missingAssets(), testing::IsEmpty());
}

}  // namespace
