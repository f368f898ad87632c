/*
 * Writes small JSON catalogues to a file and checks what KORVO_Plus_Store_Config::deserialize
 * builds from them. A section names its items only by appName, so its apps come from a join with
 * the separate "list" array. The tests go from a well-formed catalogue, through values of the
 * wrong type, to files that fail and the reports they cause.
 */
#include "KORVO/services/BuildSettings.h"
#include "KORVO/services/KORVO_Plus_Store_Config.h"
#include "engine/core/Log.h"
#include "support/Services.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

namespace {

class CatalogueFormatTest : public HostTest {
protected:
    bool read(const std::string& json) {
        write("list.json", json);
        return catalogue.deserialize(path("list.json"));
    }

    KORVO_Plus_Store_Config catalogue;
};

}  // namespace

TEST_F(CatalogueFormatTest, JoinsTheItemsOfEachSectionWithTheirApps) {
    buildSettings().packageId = "me";
    // An item without an app in the list is dropped, and so is one that names the game's own
    // package. The second section has "me", which equals packageId, "unknown", which is not
    // listed, and an item without a name, so it ends up with no apps but is still kept.
    ASSERT_TRUE(read(R"({"sections": [
        {"title": "top", "type": "icon", "sectionIcon": "star", "isRanking": true, "enableAutoMove": 1,
         "assets": [{"appName": "duck", "index": 1, "isTop": true}]},
        {"assets": [{"appName": "me"}, {"appName": "unknown"}, {}]}],
      "list": [{}, {"appName": "me"},
        {"appName": "duck", "appTitle": "Duck", "linkAndroid": "link", "tags": ["a", "b"], "assets": [
          {"assetPath": "set0", "assetType": "icon"}, {"assetPath": "first", "assetType": "icon", "assetIndex": 1},
          {"assetPath": "last", "assetType": "icon", "assetIndex": 1}, {"assetPath": "w", "assetType": "wide", "assetIndex": 1}]},
        {"appName": "duck", "appTitle": "Twin"}]})"));

    ASSERT_EQ(catalogue.sections.size(), 2u);
    const StorePlusSection& top = catalogue.sections[0];
    EXPECT_EQ(top.getTitle() + top.getIcon(), "topstar");
    EXPECT_TRUE(top.getIsRanking() && top.getEnableAutoMove() && !top.getEnableLoop());
    const StorePlusApp& duck = top.apps.at(0);
    // The item asks for index 1, so "set0", which has no assetIndex, is passed over. Two icons
    // share index 1: the path is that of the later one, "last", while the assets map keeps
    // "first". Of the two apps called "duck" the earlier gives the title.
    EXPECT_EQ(duck.getAppTitle() + " " + duck.getLink() + " " + duck.getAssetPath(), "Duck link last");
    EXPECT_TRUE(duck.getIsTop() && !duck.getIsNewContent());
    EXPECT_THAT(duck.assets, ElementsAre(Pair("icon", "first"), Pair("wide", "w")));
    EXPECT_THAT(duck.tags, ElementsAre("a", "b"));
    EXPECT_THAT(catalogue.sections[1].apps, IsEmpty());
}

TEST_F(CatalogueFormatTest, ValuesOfTheWrongTypeAreConvertedOrIgnored) {
    for (const char* json :
         {"[1]", "7", R"({"sections": "x", "list": {"a": 1}})", R"({"sections": [1, [], null], "list": [2]})"}) {
        EXPECT_TRUE(read(json)) << json;
    }
    ASSERT_TRUE(
        read(R"({"sections": [{"title": 12, "type": {}, "isRanking": "yes", "assets": [{"appName": 5, "index": 1e30}]}],
        "list": [{"appName": "5", "appTitle": [], "tags": [{}, "t"],
                  "assets": [3, {"assetIndex": 99999999999, "assetPath": "p"}]}]})"));
    EXPECT_EQ(catalogue.sections.at(0).getTitle(), "12");
    EXPECT_FALSE(catalogue.sections[0].getIsRanking());
    // The number 5 meets the text "5" in the join, and neither index fits an int, yet the item
    // still gets "p".
    EXPECT_EQ(catalogue.sections[0].apps.at(0).getAssetPath(), "p");
    EXPECT_THAT(catalogue.sections[0].apps[0].tags, ElementsAre("t"));
}

TEST_F(CatalogueFormatTest, AnUnreadableFileIsReported) {
    std::vector<std::string> lines;
    engine::log::setSink([&](const std::string& line) { lines.push_back(line); });
    EXPECT_FALSE(catalogue.deserialize(path("absent.json")));
    EXPECT_FALSE(read(R"({"sections": [{)"));
    EXPECT_FALSE(read(std::string(5000, '[') + std::string(5000, ']')));
    // The sink holds a reference to the local lines, so it has to go before they do.
    engine::log::setSink({});
    const auto named = testing::HasSubstr("\"" + path("list.json") + "\" does not parse");
    EXPECT_THAT(lines, ElementsAre(named, named)) << "what is not there is not a damage";
    const auto parseError = StartsWith("Error, KORVO_Plus_Store_Config::deserialize Parse json, Error: ");
    EXPECT_THAT(hostEvents(),
                ElementsAre("Error, KORVO_Plus_Store_Config::deserialize buffer empty, ", parseError, parseError));
}
