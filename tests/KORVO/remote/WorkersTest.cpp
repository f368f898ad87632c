// These use neither the Java VM nor GL, so that they can run under the thread sanitizer.

#include "engine/platform/Workers.h"

#include <filesystem>

#include "KORVO/remote/KORVO_AdvManager.h"
#include "KORVO/services/BuildSettings.h"
#include "KORVO/services/KORVO_BridgeANDROID.h"
#include "KORVO/services/KORVO_LocalizedString.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "playtest/Damage.h"
#include "support/Services.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace damage;

namespace {

/// Without a VM, this bridge counts as online and follows the analytics rules up to the call itself.
class WorkersTest : public DataFolderTest {
protected:
    WorkersTest() {
        // The temporary reference ends with this statement, so the bridge lives on through the one
        // that the shared bridge holds.
        KORVO_Bridge::setSharedBridge(makeRef<KORVO_BridgeANDROID>().get());
        buildSettings().contentServer = server.url();
    }

    // Neither the banners nor the catalogue is loaded by name here, yet both arrive: these three
    // calls bring about the rest, and allChecksPass relies on that.
    void loadEverything() {
        manager.loadKORVO_Config();
        manager.loadKORVO_Adv();
        manager.loadKORVO_Store();
    }

    /// The pictures that are asked for until all is quiet.
    std::vector<std::string> fetched() {
        // Taking the requests also clears the record, so a call whose result is ignored serves to
        // forget what was fetched so far.
        EXPECT_TRUE(settleNetwork());
        return requestsTo(server, "GET /pictures/*");
    }

    bool allChecksPass() {
        // The results are added up rather than joined with &&, because each check also sets its
        // check number and must run even after another has failed.
        const int passed = manager.checkAdvImagesAndSetUDEF() + manager.checkStoreImagesAndSetUDEF() +
                           manager.checkStorePlusImagesAndSetUDEF(true) +
                           manager.checkStorePlusDetailImagesAndSetUDEF();
        return passed == 4;
    }

    /// What a start does with the remote content, up to the first page, once all is quiet.
    void start() {
        loadEverything();
        // The checks below look at files and lists on the disk, so the loading has to be over
        // first. The second wait is for the downloads that these calls start themselves.
        EXPECT_TRUE(settleNetwork());
        manager.startUpdateBanner();
        manager.checkStoreImagesAndSetUDEF();
        manager.checkStorePlusImagesAndSetUDEF(false);
        EXPECT_TRUE(settleNetwork());
    }

    // The plain base class has no connection, while the Android bridge without a VM counts as
    // connected. Swapping them is all that these tests need to cut the network.
    void goOffline() { KORVO_Bridge::setSharedBridge(makeRef<KORVO_Bridge>().get()); }
    void goOnline() { KORVO_Bridge::setSharedBridge(makeRef<KORVO_BridgeANDROID>().get()); }

    std::vector<int> checkNumbers() const {
        std::vector<int> numbers;
        for (const char* key :
             {"DATACHECK_FILE_ADV", "DATACHECK_FILE_BANNER", "DATACHECK_FILE_STORE", "DATACHECK_FILE_STORE_PLUS"})
            numbers.push_back(store().getInt(key));
        return numbers;
    }

    ContentServer server;
    KORVO_AdvManager& manager = *KORVO_AdvManager::sharedInstance();
};

}  // namespace

TEST_F(WorkersTest, AllSixFetchWhileTheMainThreadKeepsUsingWhatTheyUse) {
    loadEverything();
    // The limit turns a check that cannot pass into a failed test instead of an endless loop, and
    // it is wide enough for a slow run under the sanitizer.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!allChecksPass() && std::chrono::steady_clock::now() < deadline) {
        // Between two checks the main thread reads the lists and texts and writes to the store,
        // while the workers are using the same things. The results matter less than the overlap,
        // which lets the sanitizer see a race.
        runMainThreadTasks();
        manager.loadAdvList();
        manager.loadBannerList();
        KORVO_LocalizedStringOnline("tag_ages");
        store().setBool("UDEF_USER_ENABLE_TRACK", true);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Clears the record, so that the next expectation sees only the picture that the banner update
    // asks for.
    fetched();
    manager.startUpdateBanner();
    EXPECT_THAT(fetched(), ElementsAre("GET /pictures/sample_bay_promoPortrait.png"));

    EXPECT_TRUE(allChecksPass());
    // Decoding the files and comparing widths shows that whole pictures were stored, which the
    // mere existence of a file would not.
    EXPECT_EQ(Image::load(path("com.quorvandell.bay_banner.png")).value().width(), 640);
    EXPECT_EQ(Image::load(path("com.quorvandell.moon.png")).value().width(), 128);
    EXPECT_EQ(KORVO_LocalizedStringOnline("sample_online_only"), "From the content server");
    // An .ods file is normally a zip archive, but the cache holds the sheet's bare XML under that
    // name.
    EXPECT_THAT(content("Localized_String_Online.ods"), testing::StartsWith("<office:"));

    // A second round brings the same check numbers for complete files, so no picture is asked for
    // again.
    loadEverything();
    manager.startUpdateBanner();
    EXPECT_THAT(fetched(), IsEmpty());
}

TEST_F(WorkersTest, AMissingPictureCostsItsListTheCheckNumberAndTheNextAnswerMendsIt) {
    // One picture comes with status 200 but is no picture, the other is refused with 404. Both
    // have to count as lacking.
    server.answer("/pictures/sample_moon_ad.png", {"<html>Oops</html>"});
    server.answer("/pictures/sample_pond_roundIcon.png", {"", 404});
    loadEverything();
    fetched();
    EXPECT_FALSE(allChecksPass());
    for (const char* key : {"DATACHECK_FILE_ADV", "DATACHECK_FILE_STORE", "DATACHECK_FILE_STORE_PLUS"}) {
        // The text is compared because an absent key would also read as 0 through getInt. Here the
        // zero must really have been written.
        EXPECT_EQ(store().text(key), "0") << key;
    }

    server.behave();
    // The catalogue fetches just the picture that it lacks, while the house ads fetch their whole
    // list again, one request for each entry.
    manager.loadKORVO_StorePlus();
    EXPECT_THAT(fetched(), ElementsAre("GET /pictures/sample_pond_roundIcon.png"));
    manager.loadKORVO_Adv();
    EXPECT_EQ(fetched().size(), manager.getListAdv().size());
    manager.loadKORVO_Store();
    fetched();
    EXPECT_TRUE(manager.checkAdvImagesAndSetUDEF() && manager.checkStoreImagesAndSetUDEF());
    EXPECT_TRUE(manager.checkStorePlusImagesAndSetUDEF(false));
}

TEST_F(WorkersTest, DetailPicturesAreFetchedOnlyWhenSwitchedOnAndOnline) {
    manager.loadKORVO_StorePlus();
    fetched();
    // The check itself starts the fetch of the detail pictures, so its result and the requests
    // that it causes are looked at together.
    const auto fetchedByCheck = [&] {
        EXPECT_TRUE(manager.checkStorePlusImagesAndSetUDEF(false));
        return fetched();
    };
    EXPECT_THAT(fetchedByCheck(), IsEmpty());

    store().setBool("PELLWICK_PLUS_DETAIL_STORE_ENABLED", true);
    // Holds on to the present bridge while another takes its place, so that the same one can be
    // put back below.
    const RefPtr online = KORVO_Bridge::sharedBridge();
    KORVO_Bridge::setSharedBridge(makeRef<KORVO_Bridge>());
    EXPECT_THAT(fetchedByCheck(), IsEmpty());

    KORVO_Bridge::setSharedBridge(online);
    // The check that brought no request twice now fetches three pictures, with the switch on and
    // the connection back. Both conditions have thus been tried apart.
    EXPECT_THAT(fetchedByCheck(),
                testing::AllOf(testing::SizeIs(3), testing::Each(testing::EndsWith("Landscape.png"))));
    EXPECT_TRUE(manager.checkStorePlusDetailImagesAndSetUDEF());

    // Only the full check looks again at files that were complete.
    files::remove(path("sample_bay_roundIcon.png"));
    EXPECT_TRUE(manager.checkStorePlusImagesAndSetUDEF(false));
    EXPECT_FALSE(manager.checkStorePlusImagesAndSetUDEF(true));
}

TEST_F(WorkersTest, HostileNamesReachNeitherOutsideTheFolderNorTheSavedChild) {
    write("collection.xml", "the child");
    // Any download gets the bytes of a real picture, so that its content gives no reason to refuse
    // it. Only the target name can keep it from being written. The answers set below take
    // precedence for their own paths.
    server.answer("*", {files::read("sample_bay_ad.png").value()});
    const std::string link = "<link_Android>l</link_Android>", own = "{server}collection.xml";
    // The ad's name and the ending of its picture together spell collection.xml, the file that
    // holds the saved child.
    server.answer("/getAdv_xml.php", {"<listAdvRoot><check>1</check><arrayAdv><advItem><name>collection</name><img>" +
                                      own + "</img>" + link + "</advItem></arrayAdv></listAdvRoot>"});
    // A banner's picture is stored under the banner's name with an ending, so "../x" would lead to
    // the folder above.
    server.answer("/getBanner_xml.php",
                  {"<listBannerRoot><check>1</check><arrayBanner><bannerItem><name>../x</name>" + link +
                   "<imgPortrait>{server}a.png</imgPortrait></bannerItem></arrayBanner></listBannerRoot>"});
    server.answer("/getDataStore_xml.php", {"<listStoreDataRoot><check>1</check><arrayBanners><bannerItem><img>" + own +
                                            "</img>" + link + "</bannerItem></arrayBanners></listStoreDataRoot>"});
    server.answer("/getDataStore_json.php", {R"({"checkDate": 1, "sections": [{"assets": [{"appName": "x"}]}],
                       "list": [{"appName": "x", "assets": [{"assetPath": ")" +
                                             own + R"("}]}]})"});
    manager.loadKORVO_Adv();
    manager.loadKORVO_Banner();
    manager.loadKORVO_Store();
    manager.loadKORVO_StorePlus();
    ASSERT_TRUE(settleNetwork());
    // Without a current banner the update would have nothing to fetch, and the test would pass
    // without trying the name.
    ASSERT_NE(manager.getCurrentBanner(), nullptr);
    manager.startUpdateBanner();
    ASSERT_TRUE(settleNetwork());

    EXPECT_EQ(content("collection.xml"), "the child");
    // The folder above may hold just the data folder itself. A picture that got out would make a
    // second entry.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(path(".."))), 1);
    EXPECT_FALSE(manager.checkStorePlusImagesAndSetUDEF(true)) << "the saved child is no picture";
}

TEST_F(WorkersTest, AnEventFromAWorkerDoesNotRaceWithTheSwitches) {
    store().setInt("DATACHECK_FILE_STORE_PLUS", 1);
    // The list cannot be parsed, so each load fails on its worker and reports an event from there,
    // just as the main thread changes the switches that the report has to read.
    write("list_store_plus_en.json", "{ broken");
    for (int i = 0; i < 20; ++i) {
        manager.loadStorePlusImagesAsync();
        // The two remainders run through all four combinations of the switches in the first four
        // rounds: off and off, on and on, off and on, on and off.
        manager.setConfigTrackAmplitudeEnabled(i % 2);
        store().setBool("UDEF_USER_ENABLE_TRACK", i % 3);
    }
    // The flag is still up even if the workers have finished, because it falls only once the main
    // thread runs their results, which happens while fetched waits.
    EXPECT_TRUE(manager.getIsLoadingStorePlusData());
    EXPECT_THAT(fetched(), IsEmpty());
    EXPECT_FALSE(manager.getIsLoadingStorePlusData());
}

TEST_F(WorkersTest, QuittingEndsStalledWorkersAndRequests) {
    const ContentServer::Answer stalled{"half", 200, ContentServer::Answer::Manner::Stalled};
    server.answer("/pictures/*", stalled);
    server.answer("/getBanner_xml.php", stalled);
    manager.loadKORVO_Adv();
    manager.loadKORVO_Banner();
    // The two lists account for two requests. A third can follow only after the ads' list has been
    // read, so by then a picture is stalled as well.
    for (size_t asked = 0; asked < 3; asked += server.takeRequests().size()) runMainThreadTasks();
    EXPECT_FALSE(manager.checkAdvImagesAndSetUDEF());

    stopWorkers();
    EXPECT_EQ(runningWorkers(), 0);
    EXPECT_THAT(requestsTo(server), IsEmpty());
    // Half a body had arrived by the time of the stop, and it must not be left under the picture's
    // final name.
    EXPECT_FALSE(files::exists(path("com.quorvandell.bakery.png")));
}

// The house ads' pictures are read only by the page that shows them, which RemoteContentTest plays.
TEST_F(WorkersTest, EveryDamagedDownloadIsRemovedAndFetchedAgainAtTheNextStartOnline) {
    using Damage = std::string (*)(std::string);
    // One sort of download: the files to damage, each with its own way of doing so, and a probe
    // for what the game makes of them. The probe may itself load a list or start a fetch.
    struct Kind {
        const char* name;
        std::vector<std::pair<std::string, Damage>> damaged;
        /// Whether what the game shows of it is the download.
        std::function<bool()> shows;
    };
    const auto catalogue = [this] { return manager.checkStorePlusImagesAndSetUDEF(true); };
    const auto olderStore = [this] { return manager.checkStoreImagesAndSetUDEF(true); };
    const auto has = [](const char* file) {
        // The lambda keeps only the pointer, which is enough for the string literals that are
        // passed in, as they outlive the table.
        return [file] { return KORVO_Bridge::sharedBridge()->existCacheFile(file); };
    };
    const Kind kinds[] = {
        {"the catalogue's pictures",
         {{"sample_snoozle_roundIcon.png", cutShort}, {"sample_patch_bannerPortrait.png", garbled}},
         catalogue},
        {"a detail page's picture",
         {{"sample_patch_bannerLandscape.png", garbled}},
         [this] {
             return manager.checkStorePlusImagesAndSetUDEF(true) && manager.checkStorePlusDetailImagesAndSetUDEF();
         }},
        {"the older store's picture", {{"sample_valley_bannerLandscape.png", cutShort}}, olderStore},
        {"the banner's picture", {{"com.quorvandell.bay_banner.png", garbled}}, has("com.quorvandell.bay_banner.png")},
        {"the catalogue", {{"list_store_plus_en.json", garbled}}, catalogue},
        {"the older store's list", {{"list_store_en.xml", cutShort}}, olderStore},
        {"the house ads' list",
         {{"list_adv.xml", garbled}},
         [this] {
             manager.loadAdvList();
             return !manager.getListAdv().empty();
         }},
        {"the banners' list",
         {{"list_banner.xml", cutShort}},
         [this] {
             manager.loadBannerList();
             return !manager.getListBanner().empty();
         }},
        {"the spreadsheet", {{"Localized_String_Online.ods", cutShort}}, has("Localized_String_Online.ods")},
    };
    start();
    ASSERT_TRUE(allChecksPass());
    // The numbers after a clean start are the yardstick for each round. All must be 1, so that a
    // number dropped to 0 and not restored stands out.
    const std::vector<int> served = checkNumbers();
    ASSERT_THAT(served, testing::Each(1));
    requestsTo(server);

    for (const auto& [name, damaged, shows] : kinds) {
        SCOPED_TRACE(name);
        // The damage is done to the stored content, after the check numbers were saved. The
        // numbers alone therefore still call the files complete.
        for (const auto& [file, damage] : damaged) write(file, damage(content(file)));

        // Offline, a start has to notice and remove the damage with no replacement at hand. Of
        // several damaged files, the first is the one that must be gone.
        goOffline();
        start();
        EXPECT_FALSE(shows());
        EXPECT_FALSE(files::exists(path(damaged.front().first))) << "removed";

        goOnline();
        start();
        // The result is ignored on purpose: the probe may be what discovers the gap and starts the
        // download. Only the second call, after the network has settled, has to succeed.
        shows();
        EXPECT_TRUE(settleNetwork());
        EXPECT_TRUE(shows());
        for (const auto& [file, damage] : damaged)
            EXPECT_TRUE(KORVO_Bridge::sharedBridge()->existCacheFile(file)) << file;
        EXPECT_TRUE(allChecksPass());
        EXPECT_EQ(checkNumbers(), served);

        // The record is cleared before one more start, which shows that the repair has lasted and
        // does not set off a download each time.
        requestsTo(server);
        start();
        EXPECT_THAT(requestsTo(server, "GET *"), IsEmpty()) << "nothing is fetched again";
        EXPECT_EQ(checkNumbers(), served);
    }
}

TEST_F(WorkersTest, APictureCutShortWhileItIsDownloadedIsNeverTrusted) {
    // The test cuts this one picture short on the way or on the disk. Without a length or chunks,
    // the end of a connection looks like the end of the body, so the picture's own data must show
    // whether it is whole.
    constexpr char PICTURE[] = "sample_dabble_roundIcon.png";
    const std::string png = files::read(PICTURE).value();
    Image photo(320, 240);
    for (int y = 0; y < photo.height(); ++y) {
        // The colours wrap at 256 and the third mixes both coordinates, which gives the JPEG
        // detail in every part instead of one flat area.
        for (int x = 0; x < photo.width(); ++x) photo.at(x, y) = {uint8_t(x), uint8_t(y), uint8_t(x ^ y), 255};
    }
    ASSERT_TRUE(photo.save(path("x.jpg")));
    const std::string jpeg = content("x.jpg");
    using enum ContentServer::Answer::Manner;
    const struct {
        const char* name;
        ContentServer::Answer answer;
        bool diskCutsShort, kept;
    } cases[] = {
        {"a PNG cut off without a length", {cutShort(png), 200, Unframed}, false, false},
        {"a JPEG cut off without a length", {cutShort(jpeg), 200, Unframed}, false, false},
        {"cut off between chunks", {png, 200, CutOff}, false, false},
        {"a whole PNG without a length", {png, 200, Unframed}, false, true},
        {"a whole JPEG without a length", {jpeg, 200, Unframed}, false, true},
        {"written to a disk that takes half", {png}, true, false},
    };
    manager.loadKORVO_StorePlus();
    ASSERT_THAT(fetched(), testing::Not(IsEmpty()));
    for (const auto& [name, answer, diskCutsShort, kept] : cases) {
        SCOPED_TRACE(name);
        // With the file gone and the number at 0, the next load has both to miss the picture and
        // to ask for it again.
        files::remove(path(PICTURE));
        server.answer(std::string("/pictures/") + PICTURE, answer);
        store().setInt("DATACHECK_FILE_STORE_PLUS", 0);
        if (diskCutsShort) {
            // Only for the picture, which is written under its name and an ending of its own until it is whole.
            files::setWriteCall([&](int file, const void* data, size_t size) -> ssize_t {
                // The hook receives only a descriptor, so the link in /proc tells which file is
                // being written. All other files go to the real call.
                const std::string written = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file));
                if (written.find(PICTURE) == written.npos) return ::write(file, data, size);
                // With a picture of 1000 bytes offered in one piece, the first write takes 500.
                // The attempt to write the other 500 is below the full size and fails as on a full
                // disk.
                if (size < png.size()) return errno = ENOSPC, -1;
                return ::write(file, data, size / 2);
            });
        }
        manager.loadKORVO_StorePlus();
        EXPECT_THAT(fetched(), testing::Contains(testing::EndsWith(PICTURE)));
        // The hook refers to variables of this test and would also spoil the repair below, so it
        // is taken out as soon as the download is over.
        files::setWriteCall({});
        EXPECT_EQ(manager.checkStorePlusImagesAndSetUDEF(true), kept);
        // A refused picture leaves the number at 0, and that is what makes the next load fetch it.
        EXPECT_EQ(store().getInt("DATACHECK_FILE_STORE_PLUS"), kept ? 1 : 0);

        server.behave();
        manager.loadKORVO_StorePlus();
        fetched();
        EXPECT_TRUE(manager.checkStorePlusImagesAndSetUDEF(true)) << "the next whole answer";
    }
}
