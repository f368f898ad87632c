/*
 * Tests the catalogue panel with its rows, carousels, detail page and parental gate. A StoreHost
 * stands in for the platform and notes opened links and reported events, which the tests take out
 * with opened() and reported(). Without further steps the panel shows its packaged catalogue;
 * downloadCatalogue() has to run before open() to put a downloaded one in its place. Rows are
 * addressed by their index from the top and items by their index in the row, and taps go to the
 * items' centres in world coordinates.
 */
#include <set>

#include "KORVO/panels/KORVO_Plus_Store_Panel.h"
#include "KORVO/panels/KORVO_Plus_Store_Panel_Detail.h"
#include "KORVO/services/Downloaded.h"
#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/KORVO_NotifyResponse.h"
#include "KORVO/widgets/KORVO_KidsControlPopUp.h"
#include "KORVO/widgets/KORVO_ScrollViewLayer.h"
#include "KORVO/widgets/KORVO_SwipeScroll.h"
#include "engine/core/RefString.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "support/WidgetTest.h"

using testing::Contains;
using testing::Not;

namespace {

/// A host that notes the store pages it is asked for and the events it is told, and knows some apps as installed.
struct StoreHost : KORVO_Bridge {
    bool hasHost() const override { return true; }
    void openStore(const std::string& link) override { opened.push_back(link); }
    bool isAppInstalled(const std::string& link) override { return installed.contains(link); }
    // Events of the category "Start" are left out, so that the lists compared in the tests hold
    // just what the panel reports. The number that comes with an event is ignored.
    void trackEvent(const std::string& category, const std::string& action, const std::string& label, int) override {
        if (category != "Start") events.push_back(category + ", " + action + ", " + label);
    }

    std::set<std::string> installed;
    std::vector<std::string> opened, events;
};

// The link of the first app in the packaged catalogue's second row, used to mark that app as
// installed.
constexpr char BAY[] = "https://store.example/com.quorvandell.bay";

class PlusStorePanelTest : public WidgetTest {
protected:
    // The host has a member initialiser, so it exists by the time this body runs, and the
    // fixture's RefPtr holds on to it for the length of the test.
    explicit PlusStorePanelTest(Size window = {768, 1024}) : WidgetTest(window) {
        KORVO_Bridge::setSharedBridge(host.get());
    }

    // Each call builds a page of its own, so a test can open the panel again after it has closed.
    // The wait lets the opening movement finish before positions are read.
    KORVO_Plus_Store_Panel* open() {
        page = add(KORVO_Layer::create());
        panel = KORVO_Plus_Store_Panel::create();
        page->addChild(panel, KORVO_Plus_Store_Panel::Z_ORDER);
        wait(1.5f);
        return panel;
    }
    // Asks the page by tag instead of using the panel pointer, which may no longer be valid once
    // the panel has closed.
    bool isOpen() const { return page->getChildByTag(KORVO_Plus_Store_Panel::TAG); }

    /// Twelve apps "a0" to "a11" in a ranking row without its icon, and one in a carousel; a row of a type that no row
    /// shows, and one of apps that are not in the list. "a0" has every picture, "a1" has none for the detail page, and
    /// the picture of "a2" is not a picture.
    static void downloadCatalogue() {
        downloaded::keep("icon.png", files::read("StorePlus_bakery_roundIcon.png").value());
        downloaded::keep("wide.png", files::read("StorePlus_bakery_bannerLandscape.png").value());
        // The file exists but cannot be decoded, which is a different case from a picture that was
        // not downloaded.
        downloaded::keep("broken.png", "not a picture");
        std::string items, apps;
        for (int i = 0; i < 12; ++i) {
            const std::string icon = i == 2 ? "broken.png" : "icon.png";
            const std::string more = i == 0 ? R"(, {"assetPath": "https://x/wide.png", "assetType": "bannerLandscape"},
                {"assetPath": "https://x/icon.png", "assetType": "hexagon"},
                {"assetPath": "https://x/missing.png", "assetType": "bannerPortrait"})"
                                            : "";
            // Both lists are built in step, with a comma before every entry but the first. The app
            // name ties a row's entry to its details in the other list.
            items += format(R"(%s{"appName": "a%d"})", i ? ", " : "", i);
            apps += format(R"(%s{"appName": "a%d", "appTitle": "App %d", "linkAndroid": "link%d", "tags": ["tag_ages"],
                "assets": [{"assetPath": "https://x/%s", "assetType": "roundIcon"}%s]})",
                           i ? ", " : "", i, i, i, icon.c_str(), more.c_str());
        }
        // The expected result is two rows: the looping banner row with "a0" and the ranking. The
        // hexagon row drops out for its type, and the last row because no app is called "ghost".
        downloaded::keep("list_store_plus_en.json", format(R"({"checkDate": 3, "sections": [
            {"type": "bannerLandscape", "enableLoop": true, "assets": [{"appName": "a0"}]},
            {"title": "store_favourites", "type": "roundIcon", "sectionIcon": "nothing", "isRanking": true,
             "assets": [%s]},
            {"title": "store_new", "type": "hexagon", "assets": [{"appName": "a0"}]},
            {"title": "store_all", "type": "bannerPortrait", "assets": [{"appName": "ghost"}]}],
            "list": [%s]})",
                                                           items.c_str(), apps.c_str()));
        // Equals the catalogue's checkDate, so a later change to 0 shows that the panel has given
        // up this copy.
        store().setInt("DATACHECK_FILE_STORE_PLUS", 3);
    }

    bool gateIsOpen() const { return Player::findPicture("kidscontrol_panel.png").has_value(); }
    static bool detailIsOpen() { return Player::findPicture("StorePlus_btn_download.png").has_value(); }
    /// What has been opened, and reported, since the last look.
    Names opened() { return std::exchange(host->opened, {}); }
    Names reported() { return std::exchange(host->events, {}); }

    /// The list's rows from the top down: horizontal lists and carousels.
    std::vector<Node*> rows() const {
        // The container's children run from the bottom row to the top one, hence each find goes to
        // the front. Titles and other nodes match neither type and do not count, so index 0 is the
        // carousel and index 1 the first plain row.
        std::vector<Node*> found;
        for (const auto& child : panel->getList()->getContainer()->getChildren()) {
            if (dynamic_cast<ScrollView*>(child.get()) || dynamic_cast<KORVO_SwipeScroll*>(child.get()))
                found.insert(found.begin(), child.get());
        }
        return found;
    }
    std::vector<float> rowHeights() const {
        std::vector<float> heights;
        for (const Node* row : rows()) {
            // A scroll view's content can be longer than what is seen of it, so its view size is
            // what tells the row's height; a carousel has just its content size.
            const auto* list = dynamic_cast<const ScrollView*>(row);
            heights.push_back(list ? list->getViewSize().height : row->getContentSize().height);
        }
        return heights;
    }
    std::vector<KORVO_ScrollTouchObject*> items(size_t row) const {
        // The cast to a reference throws if the row is a carousel, and at() throws if there is no
        // such row, so a wrong index cannot go unnoticed.
        return dynamic_cast<const KORVO_ScrollViewLayer&>(*rows().at(row)).getImages();
    }
    // Half the content size is the item's centre in its own coordinates, whatever its anchor; the
    // conversion adds scrolling and parents.
    static Vec2 middleOf(const Node* item) { return item->convertToWorldSpace(item->getContentSize().toVec2() / 2.0f); }
    void tapItem(size_t row, size_t index) {
        player().tap(middleOf(items(row).at(index)));
        wait(1.5f);
    }

    RefPtr<StoreHost> host = makeRef<StoreHost>();
    KORVO_Layer* page = nullptr;
    KORVO_Plus_Store_Panel* panel = nullptr;
};

// Runs the same fixture in a wide window, where rows take other shares of the height.
class LandscapePlusStorePanelTest : public PlusStorePanelTest {
protected:
    LandscapePlusStorePanelTest() : PlusStorePanelTest({1024, 768}) {}
};

// The shares come in by value and are scaled in place: 0.24 of 1024 is 245.76.
std::vector<float> sharesOf(float height, std::vector<float> shares) {
    for (float& share : shares) share *= height;
    return shares;
}

TEST_F(PlusStorePanelTest, OfflineItAsksOnceForAppsThatAreNotInstalled) {
    // Detail pages are switched on, to show that the packaged catalogue goes without them all the
    // same.
    store().setBool("PELLWICK_PLUS_DETAIL_STORE_ENABLED", true);
    open();
    EXPECT_TRUE(panel->isPackaged());
    EXPECT_EQ(rowHeights(), sharesOf(1024, {0.24f, 0.2f, 0.3f, 0.2f}));

    // An installed app opens at once, without the gate. Reading both lists after each tap keeps
    // the next comparison to the next tap.
    host->installed.insert(BAY);
    tapItem(1, 0);
    EXPECT_EQ(opened(), Names{BAY});
    EXPECT_EQ(reported(), Names{"StorePlus, Click App, Blub Blub Bay"});

    // This app is not installed, so the gate comes first and no link may open until it is passed.
    tapItem(1, 1);
    EXPECT_TRUE(gateIsOpen());
    EXPECT_FALSE(detailIsOpen()) << "the packaged catalogue has no detail pages";
    EXPECT_EQ(opened(), Names{});
    passGate();
    EXPECT_EQ(opened(), Names{"https://store.example/com.quorvandell.valley"});
    EXPECT_EQ(reported(), Names{"StorePlus, Click App, Tootle Valley"});

    // The gate was passed for the app before, so this one opens directly although it is not
    // installed either.
    tapItem(1, 2);
    EXPECT_FALSE(gateIsOpen());
    EXPECT_EQ(opened(), Names{"https://store.example/com.quorvandell.pond"});

    // Drags that end on an app, along a row and across it, open nothing.
    player().drag(middleOf(items(1).at(1)), middleOf(items(1).at(0)), 0.5f);
    // The first drag runs along the row, the second goes up onto the carousel from 200 below, and
    // the third pulls the carousel aside slowly.
    const Vec2 onCarousel = middleOf(dynamic_cast<KORVO_SwipeScroll&>(*rows()[0]).getSlot(0));
    player().drag(onCarousel + Vec2(0, -200), onCarousel, 0.5f);
    player().drag(onCarousel, onCarousel + Vec2(-300, 0), 2);
    wait(1);
    EXPECT_EQ(opened(), Names{});
}

TEST_F(PlusStorePanelTest, PlainRowsSpanTheListAndCarouselsFollowTheFingerSideways) {
    open();
    for (const Node* row : rows()) {
        if (const auto* strip = dynamic_cast<const ScrollView*>(row)) {
            EXPECT_EQ(strip->getViewSize().width, panel->getList()->getViewSize().width);
        }
    }

    // Even a drag that goes mostly up the list takes the carousel along by its sideways part.
    const Node* slot = dynamic_cast<KORVO_SwipeScroll&>(*rows()[0]).getSlot(0);
    const float before = slot->getPositionX();
    player().down(middleOf(slot));
    // The finger is still down when the slot is measured. Of the 40 sideways and 150 vertically,
    // the slot must take exactly the 40.
    player().move(middleOf(slot) + Vec2(40, -150), 0.3f);
    EXPECT_NEAR(slot->getPositionX() - before, 40, 1);
    player().up();
}

TEST_F(PlusStorePanelTest, ADeepLinkToTheCatalogueClosesIt) {
    open();
    // The panel is closed after both links; the second half shows that the first link alone does
    // not do it, so it is the one with openPlus that counts.
    for (const char* link : {"app://home", "app://show?openPlus=1"}) {
        KORVO_NotifyResponse::post(NOTIFY_DeepLink_Open, enNotifyResponse::DeepLink, RefString::create(link));
        wait(1);
    }
    EXPECT_FALSE(isOpen());

    open();
    KORVO_NotifyResponse::post(NOTIFY_DeepLink_Open, enNotifyResponse::DeepLink, RefString::create("app://home"));
    // A notification can come without a link, and the panel has to bear that and stay open.
    KORVO_NotifyResponse::post(NOTIFY_DeepLink_Open, enNotifyResponse::DeepLink);
    wait(1);
    EXPECT_TRUE(isOpen());
}

TEST_F(LandscapePlusStorePanelTest, RowsAreAsTallAsTheirPicturesAsk) {
    open();
    EXPECT_EQ(rowHeights(), sharesOf(768, {0.42f, 0.3f, 0.55f, 0.3f}));
}

TEST_F(PlusStorePanelTest, WhatCannotBeShownIsLeftOut) {
    downloadCatalogue();
    open();
    EXPECT_FALSE(panel->isPackaged());
    EXPECT_EQ(rowHeights(), sharesOf(1024, {0.24f, 0.2f})) << "neither an unknown type nor a row of unknown apps";
    EXPECT_TRUE(Player::findText("Favourites")) << "without its icon";
    EXPECT_FALSE(Player::findText("Just arrived"));

    // The third app cannot be shown, and the apps after it keep their places; there are pictures up to rank 10.
    Names ranks;
    for (const KORVO_ScrollTouchObject* item : items(1)) {
        // The badge is an item's first child; an item without one gives an empty name, which keeps
        // the list as long as the row.
        const auto* badge = item->getChildren().empty() ? nullptr : dynamic_cast<Sprite*>(item->getChildren()[0].get());
        ranks.push_back(badge ? badge->getSpriteFrame()->name() : "");
    }
    // Eleven of twelve apps remain. "a3" keeps rank 4 although it is now third in the row, and
    // "a10" and "a11" have ranks 11 and 12, for which there is no badge.
    EXPECT_EQ(ranks, (Names{"StorePlus_rank1.png", "StorePlus_rank2.png", "StorePlus_rank4.png", "StorePlus_rank5.png",
                            "StorePlus_rank6.png", "StorePlus_rank7.png", "StorePlus_rank8.png", "StorePlus_rank9.png",
                            "StorePlus_rank10.png", "", ""}));
    EXPECT_EQ(reported(), Names{"Error, Store Plus TObj==NULL, contError: 1 path: " + files::writableDirectory() +
                                "broken.png offline: no"});
    // With 0 stored, the number no longer matches the catalogue's checkDate of 3.
    EXPECT_EQ(store().getInt("DATACHECK_FILE_STORE_PLUS"), 0);
}

TEST_F(PlusStorePanelTest, TheDetailPageAsksTheGateAndHandsItsAnswerBack) {
    downloadCatalogue();
    store().setBool("PELLWICK_PLUS_DETAIL_STORE_ENABLED", true);
    open();
    // Drops the error that opening has reported about the broken picture, which would otherwise
    // turn up in the comparison below.
    reported();
    tapItem(1, 1);
    EXPECT_FALSE(detailIsOpen()) << "an app without its detail pictures goes to its store page";
    EXPECT_TRUE(gateIsOpen());
    tap("kidscontrol_btn_close.png");
    wait(1);

    tapItem(1, 0);
    ASSERT_TRUE(detailIsOpen());
    EXPECT_TRUE(Player::findText("DOWNLOAD"));
    EXPECT_TRUE(Player::findText("Ages 2 to 6"));
    tap("StorePlus_btn_download.png");
    passGate();
    // The answer given at the gate continues the download that asked for it, and the event names
    // the app by its title, not its key.
    EXPECT_EQ(opened(), Names{"link0"});
    EXPECT_EQ(reported(), Names{"StorePlus, Click App Detail, App 0"});
    // Back closes the detail page alone and leaves the catalogue under it open.
    player().press(Key::Back);
    wait(1);
    EXPECT_FALSE(detailIsOpen());
    EXPECT_TRUE(isOpen());

    tapItem(1, 1);
    EXPECT_EQ(opened(), Names{"link1"}) << "the gate was passed on the detail page";

    // The carousel's banner also belongs to "a0", whose link now counts as installed, so its
    // detail page offers to play.
    host->installed.insert("link0");
    player().tap(middleOf(dynamic_cast<KORVO_SwipeScroll&>(*rows()[0]).getSlot(0)));
    wait(1.5f);
    EXPECT_TRUE(Player::findText("PLAY"));
}

class DetailPageSizeTest : public PlusStorePanelTest, public testing::WithParamInterface<Size> {
protected:
    // GetParam() is static in GoogleTest, so it can be used here although the parameter base is
    // constructed after PlusStorePanelTest.
    DetailPageSizeTest() : PlusStorePanelTest(GetParam()) {}
};

// The button is meant to sit on the box's lower edge and so touch it; what matters is that it hides none of the text.
TEST_P(DetailPageSizeTest, TheDownloadButtonStandsOnTheDescriptionsEdge) {
    downloadCatalogue();
    store().setBool("PELLWICK_PLUS_DETAIL_STORE_ENABLED", true);
    open();
    tapItem(1, 0);
    const Rect button = Player::findPicture("StorePlus_btn_download.png").value().box;
    const Rect backing = Player::findPicture("StorePlus_back_detail.png").value().box;
    const Rect text = Player::findText("a0_descr").value().box;
    // Only the top tenth of the button lies over the box: of a button 100 high, 10 are inside and
    // 90 hang below the edge.
    EXPECT_NEAR(button.maxY() - backing.minY(), 0.1f * button.size.height, 0.5f);
    EXPECT_NEAR(button.midX(), GetParam().width / 2, 0.5f);
    EXPECT_GT(text.minY(), button.maxY());
}

// The sizes run from a ratio of 4:3 to one of more than 2:1, since the layout depends on the shape
// of the window.
INSTANTIATE_TEST_SUITE_P(Bands, DetailPageSizeTest,
                         testing::Values(Size{768, 1024}, Size{640, 960}, Size{720, 1280}, Size{720, 1560}));

}  // namespace
