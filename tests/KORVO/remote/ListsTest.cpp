/*
 * Checks how downloaded list files become entries and how picture addresses become local file
 * names, without any network. Most tests write a small list into the data folder, load it and
 * compare the entries that survive. Entries are dropped one by one, so each list mixes good ones
 * with ones that break a single rule, and the order of the survivors is checked as well.
 */
#include "KORVO/remote/CachedFiles.h"
#include "KORVO/remote/KORVO_AdvManager.h"
#include "KORVO/remote/KORVO_Store_Config.h"
#include "KORVO/services/BuildSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "support/Services.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class RemoteListsTest : public DataFolderTest {
protected:
    // Entries named "me" thereby advertise the running app itself, which several of the rules
    // below turn on.
    RemoteListsTest() { buildSettings().packageId = "me"; }

    // Overwrites the cached banner file and reads it again, so each call replaces the list from
    // the one before.
    void loadBanners(const std::string& items) {
        keep("list_banner.xml", "<listBannerRoot><arrayBanner>" + items + "</arrayBanner></listBannerRoot>");
        manager.loadBannerList();
    }

    KORVO_AdvManager& manager = *KORVO_AdvManager::sharedInstance();
};

std::string item(const char* element, const char* name, const char* link, const std::string& rest) {
    return format("<%s><name>%s</name><link_Android>%s</link_Android>%s</%s>", element, name, link, rest.c_str(),
                  element);
}

}  // namespace

TEST(CachedFileNames, AreOnlyEverPlainNamesThatAreNotTheGamesOwn) {
    EXPECT_EQ(cachedFiles::pictureName("http://a/b/duck.png"), "duck.png");
    EXPECT_EQ(cachedFiles::pictureName("duck"), "duck");
    // With a stem, the address supplies only the extension, taken after the last slash: the dot in
    // "b.c" does not count.
    EXPECT_EQ(cachedFiles::pictureName("com.duck", "http://a/b.c/d.jpg"), "com.duck.jpg");

    // Refused are addresses with no last part or with "..", separators or control characters in
    // it, and names the game keeps for its own files, in upper or lower case.
    for (const char* address :
         {"http://a/", "http://a/..", "http://a/collection.xml", "http://a/Settings.XML", "a/..\\x.png",
          "a/list_store_plus_en.json", "Localized_String_Online.ods", "a/host", "a/x\n.png"}) {
        EXPECT_EQ(cachedFiles::picturePath(address), "") << address;
    }
    const std::pair<std::string, std::string> named[] = {
        {"../x", "a.png"}, {"/tmp/x", "a.png"}, {"collection", "a.xml"},         {"x", "http://a.b/../../c"},
        {"", "a.png"},     {"x", "png"},        {std::string(300, 'x'), "a.png"}};
    for (const auto& [stem, address] : named) EXPECT_EQ(cachedFiles::pictureName(stem, address), "") << stem << address;
}

TEST_F(RemoteListsTest, AnAdNeedsAPictureAndALinkAndMustBeForAnotherApp) {
    const auto ad = [](const char* name, const char* link, const std::string& picture) {
        return item("advItem", name, link, "<img>" + picture + "</img>");
    };
    // Only the first and last entries pass. Between them stand the app's own ad, a link of "null",
    // an empty link, a picture without an extension and a name that would leave the folder.
    keep("list_adv.xml", "<listAdvRoot><arrayAdv>" + ad("one", "l", "1.png") + ad("me", "l", "1.png") +
                             ad("a", "null", "1.png") + ad("b", "", "1.png") + ad("c", "l", "dotless") +
                             ad("../d", "l", "1.png") + ad("two", "l", "2.jpg") + "</arrayAdv></listAdvRoot>");
    manager.loadAdvList();
    const auto fileName = [](const char* name) { return testing::Property(&KORVO_Adv::getFileName, name); };
    EXPECT_THAT(manager.getListAdv(), ElementsAre(fileName("one.png"), fileName("two.jpg")));
}

TEST_F(RemoteListsTest, ABannerEntersByWhomItIsForAndTheCurrentOneOutlivesItsList) {
    const auto banner = [](const char* name, const char* link, int id, int exclusive, int discount) {
        return item("bannerItem", name, link,
                    format("<id>%d</id><exclusive>%d</exclusive><discount>%d</discount><imgPortrait>p.png</imgPortrait>"
                           "<imgLandscape>l.jpg</imgLandscape><repeatTime>99999999999</repeatTime>",
                           id, exclusive, discount));
    };
    // The window is wider than high, so the landscape picture l.jpg is used, which is why the file
    // name further down ends in .jpg.
    stage().setWindowSize({1024, 768});
    // Banner 1 has no real link, 2 and 5 have exclusive set to 1, and 4 advertises the app itself.
    // Banner 6 does so too but enters with exclusive 2, and 7 enters without a name, though it
    // then has no file name either.
    loadBanners(banner("other", "null", 1, 0, 0) + banner("other", "l", 2, 1, 0) + banner("other", "l", 3, 0, 1) +
                banner("me", "l", 4, 0, 0) + banner("me", "l", 5, 1, 1) + banner("me", "l", 6, 2, 0) +
                banner("", "l", 7, 0, 0));
    const auto id = [](int value) { return testing::Property(&KORVO_Banner::getIdObj, value); };
    ASSERT_THAT(manager.getListBanner(), ElementsAre(id(3), id(6), id(7)));
    EXPECT_EQ(manager.getListBanner().back().getFileName(), "");

    // The pointer is kept across a reload that empties the list, so the current banner must not
    // live or die with the list's entries.
    const KORVO_Banner* current = manager.getCurrentBanner();
    loadBanners("");
    EXPECT_TRUE(manager.getListBanner().empty());
    EXPECT_EQ(manager.getCurrentBanner(), current);
    EXPECT_EQ(current->getFileName(), "other_banner.jpg");
    // The repeat time counts hours and the clock minutes. The huge number in the file has to be
    // limited so far that the next showing still fits an int.
    EXPECT_LT(clock::minutes() + 60L * current->getRepeatTime(), INT32_MAX);
}

TEST_F(RemoteListsTest, TheOlderStoreDropsIncompleteEntriesAndEmptySections) {
    const auto section = [](const char* title, const std::string& icons) {
        return format("<sectionItem><sectionTitle>%s</sectionTitle><section_Icons>%s</section_Icons></sectionItem>",
                      title, icons.c_str());
    };
    // Banner "a" lacks a picture. The first section holds only the app's own icon and one without
    // a link, so it loses both and disappears as a whole.
    write("store.xml", "<listStoreDataRoot><check>7</check><arrayBanners>" + item("bannerItem", "a", "l", "") +
                           item("bannerItem", "b", "l",
                                "<id>4x</id><img>b.png</img><isLink>1</isLink><bannerTitle>B</bannerTitle>") +
                           "</arrayBanners><arraySections>" +
                           section("Empty", item("iconItem", "me", "l", "<img>me.png</img>") +
                                                item("iconItem", "c", "", "<img>c.png</img>")) +
                           section("Full", item("iconItem", "d", "l",
                                                "<img>d.png</img><isLink>true</isLink><iconTitle>D</iconTitle>")) +
                           "</arraySections></listStoreDataRoot>");
    KORVO_Store_Config list;
    EXPECT_FALSE(list.deserialize(path("absent.xml")));
    write("cut.xml", "<listStoreDataRoot><check>7</che");
    std::vector<std::string> lines;
    // The sink holds a reference to the local lines, so it is removed again before they go out of
    // scope. It is set after the absent file was tried, so only the cut one is covered by the
    // check.
    log::setSink([&](const std::string& line) { lines.push_back(line); });
    EXPECT_FALSE(list.deserialize(path("cut.xml")));
    log::setSink({});
    EXPECT_THAT(lines, ElementsAre(testing::HasSubstr("\"" + path("cut.xml") + "\" does not parse")));
    // The same object is used after two failed reads, which must not spoil a later good one. The
    // assertions stop the test before the indexing below could reach into empty lists.
    ASSERT_TRUE(list.deserialize(path("store.xml")));
    ASSERT_THAT(list.pictureAddresses(), ElementsAre("b.png", "d.png"));
    const Banner& banner = list.banners[0];
    const Icon& icon = list.sections[0].icons.at(0);
    EXPECT_EQ(list.getDataCheck() + banner.getDataTitle() + list.sections[0].getDataTitle() + icon.getDataTitle(),
              "7BFullD");
    // The id "4x" is read up to its first non-digit.
    EXPECT_EQ(banner.getDataId(), 4);
    // Only "1" marks a link here; the icon's "true" does not count.
    EXPECT_TRUE(banner.getDataIsLink() && !icon.getDataIsLink());
}
