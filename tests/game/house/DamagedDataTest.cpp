/*
 * Starts the game on spoiled copies of its catalogue and its English texts, and checks that the
 * child is still drawn from its proper pieces and that a question still shows its words. The
 * fixture lays the copies over the assets and gathers the log, where each damaged file must be
 * reported.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::HasSubstr;

namespace {

/// The game over a catalogue whose first tags, those of the configuration, pack and character, are garbled, and an
/// English table with a broken line.
class DamagedDataTest : public GameTest {
protected:
    DamagedDataTest() {
        // Both files are read before the overlay is set, so the copies are made from the intact
        // assets.
        std::string catalogue = files::read("imageData.xml").value();
        files::write(overlay_.path() + "/imageData.xml", catalogue.replace(0, 120, 120, '#'));
        std::string table = files::read("Localized_en").value();
        // Swaps the opening quote of one entry, which breaks that line and leaves the rest of the
        // table as it was.
        files::write(overlay_.path() + "/Localized_en", table.replace(table.find("\"titolo_setting\""), 1, "?"));
        files::setAssetOverlay(overlay_.path());
        log::setSink([this](const std::string& line) { lines_.push_back(line); });
    }
    ~DamagedDataTest() override {
        // The sink writes to lines_ and the overlay points into overlay_, so both are let go
        // before those members are destroyed.
        log::setSink({});
        files::setAssetOverlay("");
    }

    std::vector<std::string> lines_;

private:
    TemporaryFolder overlay_;
};

TEST_F(DamagedDataTest, TheChildStillStandsWholeAndTheWordsShow) {
    play(R"(
        page 0
        await input
        expect picture corpo_M_E1.png
        expect picture testa_E1.png
        expect picture occhi_M_E1.png
        expect picture pupilla_M_E1.png
        expect picture espressione_M_E1.png
        expect picture capelli_M_E1_01.png
        expect picture capelli_M_E1_01_back.png
        back
        await text Do you really want to quit?
        page 1
        await input
        expect picture corpo_M_E1.png)");
    EXPECT_THAT(lines_, testing::Contains(HasSubstr("\"imageData.xml\" is damaged")));
    EXPECT_THAT(lines_, testing::Contains(HasSubstr("\"Localized_en\" is damaged: line ")));
    EXPECT_THAT(lines_, testing::Not(testing::Contains(HasSubstr("cannot load"))))
        << "the wardrobe took the body's place";
}

}  // namespace
