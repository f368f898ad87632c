/*
 * Downloads pictures and spreadsheets from a local ContentServer through KORVO_Network and checks
 * that only a whole, usable answer gives content. A failure comes back as an empty image or a
 * reader without tables, not as a null pointer, so the tests look into each result at once. The
 * server belongs to one test, while the network object is the shared instance.
 */
#include "KORVO/services/KORVO_Network.h"
#include "KORVO/services/KORVO_OdsReader.h"
#include "engine/platform/Files.h"
#include "support/Services.h"

using namespace engine;
using enum ContentServer::Answer::Manner;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class NetworkTest : public DataFolderTest {
protected:
    std::unique_ptr<Image> pictureFrom(ContentServer::Answer answer) {
        server.answer("*", std::move(answer));
        return network.loadImageFromURL(server.url());
    }

    std::unique_ptr<KORVO_OdsReader> sheetFrom(ContentServer::Answer answer) {
        server.answer("*", std::move(answer));
        return network.loadFileODSFromURL(server.url());
    }

    ContentServer server;
    KORVO_Network& network = *KORVO_Network::sharedInstance();
};

}  // namespace

TEST_F(NetworkTest, GivesAPictureOnlyForAWholeSuccessfulDownload) {
    const std::string png = files::read("sample_bay_ad.png").value();
    EXPECT_EQ(pictureFrom({png})->width(), 128);
    EXPECT_EQ(server.takeRequests().at(0).headers.at("User-Agent"), "libcurl-agent/1.0");

    // The body is a good picture, so the status alone must refuse it.
    EXPECT_TRUE(pictureFrom({png, 404})->isEmpty());
    EXPECT_TRUE(pictureFrom({png, 200, CutOff})->isEmpty());
    // A PNG ends with a 12-byte IEND chunk, so what is cut off here is the end mark and not the
    // pixels.
    EXPECT_TRUE(pictureFrom({png.substr(0, png.size() - 12)})->isEmpty()) << "whole as a download, but cut short";
    EXPECT_TRUE(pictureFrom({png, 200, Endless})->isEmpty());
    EXPECT_TRUE(pictureFrom({"<html>Oops</html>"})->isEmpty());
    // The file exists and holds the same good picture; it is the scheme that is refused.
    EXPECT_TRUE(network.loadImageFromURL("file://" + files::fullPath("sample_bay_ad.png"))->isEmpty());
}

TEST_F(NetworkTest, RefusesWhatIsSmallToFetchButHugeToUnpack) {
    // One column more than 4096 x 4096, which makes 16,781,312 pixels.
    ASSERT_TRUE(Image(4097, 4096).save(path("huge.png")));
    EXPECT_TRUE(pictureFrom({content("huge.png")})->isEmpty());

    // Spaces after the root element are still valid XML, so without the limit table "T" would be
    // found. Unpacked, the text exceeds MAX_BYTES by the length of the sheet.
    const std::string padded = sheetXml({{"T", {}}}) + std::string(KORVO_Network::MAX_BYTES, ' ');
    EXPECT_THAT(sheetFrom({zipOf("content.xml", padded)})->GetTablesList(), IsEmpty());
}

TEST_F(NetworkTest, ReadsAZippedSpreadsheetAndItsSavedCopyAlike) {
    const std::string ods = files::read("sample_Localized_String_Online.ods").value();
    const auto downloaded = sheetFrom({ods});
    ASSERT_TRUE(downloaded->saveOdsToFile("copy.ods"));
    KORVO_OdsReader copy("copy.ods");
    for (KORVO_OdsReader* reader : {downloaded.get(), &copy}) {
        EXPECT_THAT(reader->GetTablesList(), ElementsAre("App Descriptions", "FAQ Descriptions"));
        EXPECT_EQ(reader->GetCellValue("app descriptions", 1, 3), "it");
        EXPECT_FALSE(reader->ExistTable("Other"));
        // The order matters: GetCellValue has just found a table, and the failed ExistTable leaves
        // none current.
        EXPECT_EQ(reader->getCurrentTable(), nullptr);
    }

    // A ZIP has its directory at the end, so half of one cannot be opened. The fourth is a sound
    // archive, but without the content.xml that the reader looks for.
    const ContentServer::Answer bad[] = {{ods, 500},
                                         {ods, 200, CutOff},
                                         {ods.substr(0, ods.size() / 2)},
                                         {zipOf("other.xml", sheetXml({{"T", {}}}))},
                                         {""}};
    for (const auto& answer : bad) EXPECT_THAT(sheetFrom(answer)->GetTablesList(), IsEmpty());
    EXPECT_THAT(KORVO_OdsReader("absent.ods").GetTablesList(), IsEmpty());
}

TEST(OdsReader, CountsARepeatedCellOnceAndJoinsParagraphs) {
    const std::string xml =
        sheetXml({{"T",
                   {{},
                    {"a", "<table:table-cell table:number-columns-repeated='3'/>", "b"},
                    {"<table:covered-table-cell/>", "one</text:p><text:p>two", "<text:span>styled</text:span>"}}}});
    KORVO_OdsReader reader(xml.data(), xml.size());
    // Rows and columns count from one. The cell repeated three times takes one column, so "b" is
    // in column 3 and not 5. In the next row the covered cell takes none, so the two paragraphs
    // are in column 1.
    EXPECT_EQ(reader.GetCellValue("T", 2, 3), "b");
    EXPECT_EQ(reader.GetCellValue("T", 3, 1), "one\ntwo");
    EXPECT_EQ(reader.getCurrentTable()->cells.size(), 3u);
}
