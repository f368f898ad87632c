/*
 * Plays the whole game against a content server that is absent in effect, damaged in its results
 * or stalled, and checks what the player sees. The fixtures start the server, hand its address to
 * the game and leave the rest to scripts run by play. The server's record and the worker count
 * then show what went on behind the pages.
 */
#include "KORVO/services/BuildSettings.h"
#include "KORVO/services/Downloaded.h"
#include "KORVO/services/KORVO_LocalizedString.h"
#include "engine/platform/Files.h"
#include "engine/platform/Workers.h"
#include "support/Services.h"

using namespace engine;

namespace {

/// A base of its own, because the server has to be there before the game.
struct WithServer {
    ContentServer server;
};

// Bases are built in the order listed and destroyed in reverse, so WithServer must stay in front:
// the GameTest initialiser already asks the server for its address.
class RemoteContentTest : protected WithServer, public GameTest {
protected:
    explicit RemoteContentTest(bool host = true) : GameTest({.language = "en", .host = host, .server = server.url()}) {}
};

class RemoteContentWithoutHostTest : public RemoteContentTest {
protected:
    // The address is set here too, so that the lack of requests is due to the absent host and not
    // to an absent address.
    RemoteContentWithoutHostTest() : RemoteContentTest(false) { buildSettings().contentServer = server.url(); }
};

}  // namespace

TEST_F(RemoteContentWithoutHostTest, MakesNoConnectionButUsesTheCachedTexts) {
    downloaded::keep("Localized_String_Online.ods",
                     sheetXml({{"App Descriptions", {{"", "en"}, {"key", "cached"}}}, {"FAQ Descriptions", {}}}));
    play("page 0\n settle\n await picture advplaceholder.png");
    EXPECT_THAT(requestsTo(server), testing::IsEmpty());
    EXPECT_EQ(KORVO_LocalizedStringOnline("key"), "cached");
}

TEST_F(RemoteContentTest, ADamagedAdPictureShowsThePlaceholderUntilTheNextAnswerHasMendedIt) {
    play("settle");
    // Only this picture is damaged. The page finds that out when it comes to show it and sets the
    // check number to 0, which lets the next answer fetch the picture again.
    files::write(files::writableDirectory() + "com.quorvandell.valley.png", "damaged");
    play(R"(set POS_NEXT_ADV 7
            page 0
            wait 3
            expect picture advplaceholder.png
            expect key DATACHECK_FILE_ADV 0
            background
            skip 1440
            foreground
            settle
            set POS_NEXT_ADV 3
            page 0
            wait 3
            expect picture com.quorvandell.valley.png
            set POS_NEXT_ADV -3
            page 0
            wait 3
            expect picture com.quorvandell.bakery.png)");
}

TEST_F(RemoteContentTest, AServerThatHangsHoldsUpNeitherTheGameNorItsEnd) {
    server.answer("/pictures/*", {"", 200, ContentServer::Answer::Manner::Stalled});
    play("await page MainPage\n await input\n await picture advplaceholder.png");
    // Workers must still be busy here, or the zero after quitting would prove nothing.
    EXPECT_GT(runningWorkers(), 0);
    game().quit();
    EXPECT_EQ(runningWorkers(), 0);
}
