/*
 * Tests the older store from its parts up to the whole panel: cutting captions, the banner
 * carousel, the icon grid, then the panel with its gate and links. The helpers build the items by
 * hand, with packaged pictures or with addresses whose files download() provides. Each part has a
 * flag that tells a packaged list from a downloaded one, and a picture missing from a downloaded
 * list sets the stored check number to 0. Carousel and grid are tested with release callbacks that
 * note names, the panel by the calls its host receives.
 */
#include <set>

#include "KORVO/panels/KORVO_Store_GridScrollViewLayer.h"
#include "KORVO/panels/KORVO_Store_LoopScroll.h"
#include "KORVO/panels/KORVO_Store_Panel.h"
#include "KORVO/panels/StoreButtons.h"
#include "KORVO/services/Downloaded.h"
#include "KORVO/widgets/KORVO_KidsControlButton2.h"
#include "engine/core/RefString.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "support/Services.h"
#include "support/WidgetTest.h"

namespace {

using Direction = ScrollView::Direction;

// Holds the check number of the downloaded list. Tests set it to a value other than 0, so that a
// reset can be seen.
constexpr char STORE_CHECK[] = "DATACHECK_FILE_STORE";

// Serves banners and icons alike. Name and link are both made from the key, so a test can tell
// from either which item was meant.
template <class Item>
Item entry(const std::string& key, const std::string& picture, const std::string& title = "") {
    Item item;
    item.setDataName("com.quorvandell." + key);
    item.setDataImageUrl(picture);
    item.setDataUrl("https://store.example/com.quorvandell." + key);
    item.setDataTitle(title);
    return item;
}

// The key doubles as the title and as part of the packaged picture's name, so it must be one for
// which such a picture exists.
Banner banner(const std::string& key) {
    return entry<Banner>(key, "store_banner_" + key + ".png", key);
}

Icon icon(const std::string& key, const std::string& title = "") {
    return entry<Icon>(key, "store_icon_" + key + ".png", title);
}

// An empty title is allowed, and the grid then gives the section no title row.
Section section(const std::string& title, std::vector<Icon> icons) {
    Section made;
    made.setDataTitle(title);
    made.icons = std::move(icons);
    return made;
}

/// A picture downloaded under the last component of its address.
void download(const std::string& name) {
    // The picture is saved as a file first, to get real PNG bytes that can be kept under the name.
    // A failed ASSERT leaves just this helper, not the test that called it.
    const std::string path = files::writableDirectory() + name;
    ASSERT_TRUE(Image(64, 64, {200, 80, 80, 255}).save(path));
    ASSERT_TRUE(downloaded::keep(name, files::read(path).value()));
}

class StoreCaptionTest : public WidgetTest {};

TEST_F(StoreCaptionTest, CaptionsAreCutByCharactersAndTheCuttingEnds) {
    // Up to 16 characters stay as they are; a longer title keeps 13 and gets three dots. The Czech
    // title has 17 characters and the Japanese one 19, and both would be cut too early, or inside
    // a letter, if bytes were counted.
    const struct {
        std::string title, shown;
    } cases[] = {
        {"Sixteen letters!", "Sixteen letters!"},
        {"Seventeen letters", "Seventeen let..."},
        {"Žluťoučký kůň úpí", "Žluťoučký kůň..."},
        {"すべてのゲームをたのしもうよおともだち", "すべてのゲームをたのしもう..."},
    };
    for (const auto& [title, shown] : cases) EXPECT_EQ(storeButtons::shortened(title, 13, 16), shown);

    for (const std::string title : {"Žluťoučký kůň úpí", "ab", "すべてのゲーム"}) {
        auto* caption = KORVO_LabelTTF::create(title, FONT_TREBUCHET, 35, true);
        // No text fits into a width of 1, so this shows that the cutting stops by itself.
        storeButtons::fitCaption(caption, 1);
        const std::u32string left = decodeUtf8(caption->getString());
        // U+FFFD is what decoding gives for a broken sequence, so finding it would mean that a
        // letter was cut in two.
        EXPECT_EQ(left.find(U'\uFFFD'), left.npos) << caption->getString();
        // A title shorter than the dots may grow to their length: "ab" may end as "...", three
        // characters.
        EXPECT_LE(left.size(), std::max<size_t>(3, decodeUtf8(title).size())) << title;
    }
    auto* caption = KORVO_LabelTTF::create("Bramble Bakery", FONT_TREBUCHET, 35, true);
    const float width = caption->getContentSize().width;
    storeButtons::fitCaption(caption, width * 0.8f);
    EXPECT_LE(caption->getContentSize().width, width * 0.8f);
    EXPECT_TRUE(caption->getString().ends_with("...")) << caption->getString();
}

class StoreCarouselTest : public WidgetTest {
protected:
    // The area is in the page's coordinates, while positions read from the carousel's buttons are
    // relative to the carousel, which is why 384, 294 is expected further down for a banner that
    // is tapped at a height of 760.
    static inline const Rect AREA{0, 600, 768, 300};
    static inline const Vec2 MIDDLE_BANNER{384, 760};

    KORVO_Store_LoopScroll* make(const std::vector<Banner>& banners, bool isDefaultList = true) {
        KORVO_Store_Config config;
        config.banners = banners;
        carousel = KORVO_Store_LoopScroll::create(AREA, config, isDefaultList);
        // The carousel is not created when there is no banner to show, and the tests rely on
        // getting null for that.
        if (!carousel) return nullptr;
        carousel->setPosition(AREA.origin);
        // The callbacks are set on every copy of a banner, since any of them can be the one in the
        // middle when the finger lifts.
        for (KORVO_KidsControlButton2* button : carousel->getObjects()) {
            button->setSelectorRelease([this](Ref* item) { events_.push_back(nameOf(item)); }, true);
        }
        add(KORVO_Layer::create())->addChild(carousel);
        return carousel;
    }

    static std::string nameOf(Ref* button) {
        // Cuts the data name after its last dot, which leaves the key the banner was made from.
        const std::string& name = storeButtons::itemOf(static_cast<Node*>(button)).getDataName();
        return name.substr(name.rfind('.') + 1);
    }
    // Position 0 is the middle; the neighbours to either side have negative and positive
    // positions.
    std::string middle() const { return nameOf(carousel->placeHolder(0)); }
    Names released() { return std::exchange(events_, {}); }

    KORVO_Store_LoopScroll* carousel = nullptr;

private:
    Names events_;
};

TEST_F(StoreCarouselTest, FiveDifferentButtonsAreAlwaysOnShow) {
    // The buttons are copies of the banners that loaded, in whole sets until there are at least
    // five: two banners make three sets, 6 buttons, and one banner makes 5.
    const struct {
        std::vector<std::string> banners, downloaded;
        size_t buttons;
        int shown;
    } cases[] = {
        {{"bakery", "moon"}, {"bakery", "moon"}, 6, 2},
        {{"bakery", "moon", "bay"}, {"moon", "bay"}, 6, 2},
        {{"bakery", "moon", "bay"}, {"bay"}, 5, 1},
        {{"bakery"}, {"bakery"}, 5, 1},
    };
    int round = 0;
    for (const auto& [keys, downloaded, buttons, shown] : cases) {
        // Pictures of their own in each round, which no texture of an earlier one stands for.
        const auto picture = [&](const std::string& key) { return format("%s%d.png", key.c_str(), round); };
        // The lambda holds round by reference, so the names use the number after this step: the
        // first round asks for bakery1.png.
        ++round;
        store().setInt(STORE_CHECK, 3);
        std::vector<Banner> banners;
        for (const std::string& key : keys) banners.push_back(entry<Banner>(key, "http://x/" + picture(key), key));
        for (const std::string& key : downloaded) download(picture(key));
        ASSERT_TRUE(make(banners, false));

        EXPECT_EQ(carousel->getObjects().size(), buttons);
        EXPECT_EQ(carousel->getBannerCount(), static_cast<int>(downloaded.size()));
        // The number survives if every picture was there; one missing picture is enough to set it
        // to 0.
        EXPECT_EQ(store().getInt(STORE_CHECK), downloaded.size() == keys.size() ? 3 : 0);
        std::set<Node*> distinct;
        int visible = 0;
        // Five places are compared by address, because two copies of the same banner are still
        // different buttons. With a single banner the four around it are hidden.
        for (int position = -2; position <= 2; ++position) {
            distinct.insert(carousel->placeHolder(position));
            visible += carousel->placeHolder(position)->isVisible();
        }
        EXPECT_EQ(distinct.size(), 5u);
        EXPECT_EQ(visible, shown == 1 ? 1 : 5);
        // make() puts the carousel on a layer of its own, so removing the parent clears the round
        // completely.
        carousel->getParent()->removeFromParent();
    }

    EXPECT_FALSE(make({}));
    // The name is that of a packaged picture, but the list counts as downloaded, and no such file
    // has been kept.
    EXPECT_FALSE(make({banner("bakery")}, false)) << "no picture loads";
}

TEST_F(StoreCarouselTest, GoesRoundByItselfAndPausesUnderAFinger) {
    make({banner("bakery"), banner("moon"), banner("bay")});
    EXPECT_EQ(middle(), "bakery");
    wait(7.8f);
    EXPECT_EQ(middle(), "moon");
    EXPECT_TRUE(isNear(carousel->placeHolder(0)->getPosition(), {384, 294}));

    player().down(MIDDLE_BANNER);
    // Six seconds would be enough to move on after the release, as the wait of 4.8 shows, so it is
    // the finger that holds the banner.
    wait(6);
    EXPECT_EQ(middle(), "moon") << "held";
    player().up();
    // Lifting the finger where it went down is a tap, even after a long hold.
    EXPECT_EQ(released(), Names{"moon"});
    wait(4.8f);
    EXPECT_EQ(middle(), "bay");
    wait(4);
    EXPECT_EQ(middle(), "bakery") << "round again";
}

TEST_F(StoreCarouselTest, ADragOrAFlickMovesOnAndTapsNothing) {
    make({banner("bakery"), banner("moon"), banner("bay")});
    // Each move starts from the banner the last one left in the middle, so the rows cannot be
    // reordered. The drags of 150 are short but take a tenth of a second, and it is their speed
    // that moves the carousel on.
    const struct {
        Vec2 by;
        float seconds;
        const char* then;
    } moves[] = {
        {{-60, 0}, 1, "bakery"},  // Too short: it springs back, and counts as a tap.
        {{-300, 0}, 2, "moon"},   // Past the middle.
        {{150, 0}, 0.1f, "bakery"}, {{-150, 0}, 0.1f, "moon"},
        {{-1400, 0}, 8, "moon"},  // Round past the ends, three banners on.
    };
    for (const auto& [by, seconds, then] : moves) {
        // Noted before the drag, because a tap reports the banner that was under the finger, not
        // the one that follows.
        const std::string before = middle();
        player().drag(MIDDLE_BANNER, MIDDLE_BANNER + by, seconds);
        wait(0.5f);
        EXPECT_EQ(middle(), then) << by.x;
        // The limit of 70 just separates the one short drag of 60 from the others, the smallest of
        // which is 150.
        EXPECT_EQ(released(), std::abs(by.x) < 70 ? Names{before} : Names{}) << by.x;
        EXPECT_NEAR(carousel->placeHolder(0)->getBoundingBox().midX(), 384, 1) << by.x;
    }
}

TEST_F(StoreCarouselTest, OneBannerStandsStill) {
    make({banner("bakery")});
    player().drag(MIDDLE_BANNER, MIDDLE_BANNER - Vec2(300, 0), 1);
    // Longer than the 7.8 seconds after which three banners have moved on.
    wait(10);
    EXPECT_TRUE(isNear(carousel->placeHolder(0)->getPosition(), {384, 294}));
    EXPECT_EQ(released(), Names{}) << "the finger left the banner";
    player().tap(MIDDLE_BANNER);
    EXPECT_EQ(released(), Names{"bakery"});
}

class StoreGridTest : public WidgetTest {
protected:
    static inline const Rect AREA{0, 0, 768, 600};

    KORVO_Store_GridScrollViewLayer* make(const std::vector<Section>& sections, bool isDefaultList = true,
                                          const Rect& area = AREA) {
        // The lists go into the fixture's own config, so the grid is loaded from an object that
        // lasts as long as the test.
        config.sections = sections;
        grid = KORVO_Store_GridScrollViewLayer::create(area, Direction::Vertical);
        grid->loadObjects(config, isDefaultList);
        for (KORVO_KidsControlButton2* item : grid->getImages()) {
            item->setNotPassThrough(false);
            // Section titles are among the grid's items but carry no data, so they must be passed
            // over before itemOf() is called.
            if (storeButtons::hasItem(item))
                item->setSelectorRelease(note(storeButtons::itemOf(item).getDataName()), true);
        }
        add(KORVO_Layer::create())->addChild(grid);
        return grid;
    }

    KORVO_Store_Config config;
    KORVO_Store_GridScrollViewLayer* grid = nullptr;
};

TEST_F(StoreGridTest, LaysTheIconsOutInRowsUnderTheTitlesOfTheirSections) {
    make({section("", {icon("bakery"), icon("moon"), icon("bay"), icon("valley"), icon("pond")}),
          section("store_all", {icon("dabble", "Little lit lilies"), icon("patch")})});
    EXPECT_EQ(grid->getObjectsCol(), 4);
    const std::vector<KORVO_KidsControlButton2*> items = grid->getImages();
    // Five icons, one title and two icons make eight. The first section's title is empty and adds
    // nothing, which puts the second title at index 5.
    ASSERT_EQ(items.size(), 8u);
    EXPECT_FALSE(storeButtons::hasItem(items[5])) << "the second section's title";

    // 768 wide: a border of 19.2, columns of 182.4, and icons of 145.92 with a gap of 36.48.
    const auto top = [&](size_t i) {
        // The box's origin is its lower edge in the container's coordinates; after the conversion
        // the icon's height is added to reach the upper edge.
        return grid->getContainer()->convertToWorldSpace(items[i]->getBoundingBox().origin).y + 145.92f;
    };
    EXPECT_NEAR(items[0]->getPosition().x, 19.2f + 91.2f, 0.01f);
    // The fourth column's centre is three and a half columns from the border: 19.2 + 638.4 =
    // 657.6.
    EXPECT_NEAR(items[3]->getPosition().x, 19.2f + 3.5f * 182.4f, 0.01f);
    EXPECT_NEAR(top(0), 600 - 19.2f, 0.01f) << "the first section has no title";
    EXPECT_NEAR(top(0) - top(4), 145.92f + 36.48f, 0.01f);
    EXPECT_NEAR(items[4]->getPosition().x, items[0]->getPosition().x, 0.01f);
    // Five icons take two rows and the second section one, so three rows count. The sum is 645.6,
    // more than the 600 of the area, so the grid can scroll.
    EXPECT_NEAR(grid->getContentSize().height, 19.2f + 3 * (145.92f + 36.48f) + 19.2f + 60, 0.01f);
    EXPECT_TRUE(Player::findText("All our games"));
    const auto* caption = dynamic_cast<Label*>(items[6]->getChildren().at(0).get());
    ASSERT_TRUE(caption);
    // The title has 17 characters, one more than fits uncut, so 13 remain before the dots.
    EXPECT_EQ(caption->getString(), "Little lit li...");
}

TEST_F(StoreGridTest, AnIconWhosePictureIsMissingIsLeftOutAndTheListFetchedAgain) {
    store().setInt(STORE_CHECK, 5);
    download("here.png");
    make({section("Ours", {entry<Icon>("bakery", "http://x/gone.png"), entry<Icon>("moon", "http://x/here.png")})},
         false);
    // One section title and one icon; the icon without its file leaves no gap, and the next one
    // follows the title directly.
    ASSERT_EQ(grid->getImages().size(), 2u);
    EXPECT_EQ(storeButtons::itemOf(grid->getImages()[1]).getDataName(), "com.quorvandell.moon");
    EXPECT_EQ(store().getInt(STORE_CHECK), 0);
    EXPECT_TRUE(Player::findText("Ours"));
}

TEST_F(StoreGridTest, OnlyAFingerThatStaysNearIsATap) {
    std::vector<Icon> icons;
    for (const char* key : {"bakery", "moon", "bay", "valley", "pond", "dabble", "snoozle", "patch"})
        icons.push_back(icon(key));
    // Two rows of icons need more than the 300 given here, so there is something to scroll.
    make({section("store_all", icons)}, true, {0, 0, 768, 300});
    player().tap(placeOf("store_icon_bay.png"));
    const Vec2 bay = placeOf("store_icon_bay.png");
    // A tenth of the height is 30. This drag of 20 stays below it and counts as a second tap,
    // although the list moves a little.
    player().drag(bay, bay + Vec2(0, 20), 0.5f);
    EXPECT_EQ(events(), (Names{"com.quorvandell.bay", "com.quorvandell.bay"}));

    // The place is looked up again because the list has scrolled; from here a drag of 40 goes past
    // the limit.
    const Vec2 moved = placeOf("store_icon_bay.png");
    EXPECT_GT(moved.y, bay.y + 10) << "it scrolled";
    player().drag(moved, moved + Vec2(0, 40), 0.5f);
    wait(2);
    EXPECT_EQ(events(), Names{}) << "a drag of more than a tenth of the height";
    EXPECT_FALSE(Player::findPicture("kidscontrol_panel.png"));
}

class StorePanelTest : public WidgetTest {
protected:
    StorePanelTest() { startHost(); }

    KORVO_Store_Panel* open() {
        panel = add(KORVO_Store_Panel::create());
        wait(1.5f);
        // Opening makes calls of its own, which are thrown away here so that outcomes() starts
        // empty.
        hostCalls();
        return panel;
    }

    void answerGate() {
        wait(1.5f);
        // The text has the form "3 + 4 =", with the digits at 0 and 4. For these numbers the
        // button to tap is kidscontrol_btn_7.png.
        const std::string sum = Player::findText("? + ? =").value().name;
        tap(format("kidscontrol_btn_%d.png", sum[0] - '0' + sum[4] - '0'));
        wait(1);
    }

    /// The links opened and the store's events since the last look.
    static Names outcomes() {
        Names seen;
        for (std::string call : hostCalls()) {
            // Calls that open something are kept whole. A store event loses its function name with
            // the bracket and its empty last arguments, and a call without those arguments would
            // make erase() throw.
            if (call.starts_with("open")) seen.push_back(call);
            if (!call.starts_with("startTrackEventFirebase(Store")) continue;
            call.erase(call.rfind(", , , , "));
            seen.push_back(call.substr(call.find('(') + 1));
        }
        return seen;
    }

    KORVO_Store_Panel* panel = nullptr;
};

TEST_F(StorePanelTest, TheGateIsAskedOnceAndThenEveryTapOpensItsLink) {
    open();
    EXPECT_TRUE(panel->getIsDefaultList());
    player().tap({384, 800});
    // The gate is standing, and neither the link nor the event may go out before it is answered.
    EXPECT_EQ(outcomes(), Names{});
    answerGate();
    EXPECT_EQ(outcomes(), (Names{"openStore(https://store.example/com.quorvandell.bakery)",
                                 "Store, Banner, com.quorvandell.bakery"}));

    tap("store_icon_bay.png");
    EXPECT_EQ(outcomes(),
              (Names{"openStore(https://store.example/com.quorvandell.bay)", "Store, Icon, com.quorvandell.bay"}));
    // A tap on the background of a section belongs to no item.
    tap("store_sfondo_section.jpg");
    EXPECT_EQ(outcomes(), Names{});

    tellHost("offline");
    // The gate has been passed, so it is the lost connection alone that stops the link, and the
    // event with it.
    tap("store_icon_bay.png");
    wait(1);
    EXPECT_EQ(outcomes(), Names{});
    EXPECT_TRUE(Player::findText("No internet connection.*"));
}

TEST_F(StorePanelTest, ADownloadedListIsShownOnceAllItsPicturesAreThere) {
    // The picture's address has a folder in it, yet download() is given just the last part, under
    // which the panel finds the file.
    const auto item = [](const char* kind, const char* key, const char* picture, int isLink) {
        return format(
            "<%sItem><name>com.quorvandell.%s</name><img>http://x/pictures/%s</img>"
            "<link_Android>https://store.example/%s</link_Android><isLink>%d</isLink></%sItem>",
            kind, key, picture, key, isLink, kind);
    };
    downloaded::keep("list_store_en.xml",
                     "<listStoreDataRoot><check>4</check><arrayBanners>" + item("banner", "moon", "wide.png", 1) +
                         "</arrayBanners><arraySections><sectionItem><sectionTitle>New for spring</sectionTitle>"
                         "<section_Icons>" +
                         item("icon", "bay", "square.png", 0) + "</section_Icons></sectionItem></arraySections>" +
                         "</listStoreDataRoot>");
    // Equals the check number in the list, as it would after a completed download.
    store().setInt(STORE_CHECK, 4);
    download("wide.png");
    open();
    EXPECT_TRUE(panel->getIsDefaultList()) << "a picture is missing";
    EXPECT_EQ(store().getInt(STORE_CHECK), 0);
    panel->removeFromParent();

    // The first opening has set the number to 0, so it has to be restored before the list gets its
    // second chance.
    store().setInt(STORE_CHECK, 4);
    download("square.png");
    open();
    EXPECT_FALSE(panel->getIsDefaultList());
    EXPECT_TRUE(Player::findText("New for spring"));
    EXPECT_FALSE(Player::findPicture("store_icon_*"));
    // Takes the gate out of the way, so that the tap opens the link at once.
    panel->disableAllKidsControls();
    player().tap({384, 800});
    // With isLink at 1 the address goes to openURL instead of openStore.
    EXPECT_EQ(outcomes(), (Names{"openURL(https://store.example/moon)", "Store, Banner, com.quorvandell.moon"}));
}

TEST_F(StorePanelTest, ClosesByItsButtonOrByALinkToTheNewerCatalogue) {
    open();
    // This link has nothing to do with the catalogue and must leave the panel open; the next one
    // contains openPlus and closes it.
    KORVO_NotifyResponse::post(NOTIFY_DeepLink_Open, enNotifyResponse::DeepLink, RefString::create("other"));
    wait(1);
    EXPECT_TRUE(Player::findPicture("store_sfondo.jpg"));
    KORVO_NotifyResponse::post(NOTIFY_DeepLink_Open, enNotifyResponse::DeepLink, RefString::create("x-openPlus"));
    wait(1);
    EXPECT_FALSE(Player::findPicture("store_sfondo.jpg"));

    // The link has closed the first panel, so the close button needs a new one.
    open();
    tap("store_btn_close_portrait.png");
    wait(1);
    EXPECT_FALSE(Player::findPicture("store_sfondo.jpg"));
}

}  // namespace
