/*
 * Builds a vertical list of app rows from a catalogue and takes a tap on a picture to a detail
 * panel, a gate or the store. init reads the catalogue and then stacks upwards, with top_ as the
 * height reached so far, so the list gets its final size only after the rows and the logo. The
 * pictures carry plain pointers into catalogue_, which must therefore stay unchanged while they
 * can be tapped. gatePassed_ and pendingItem_ carry a tap across the gate, and a closing detail
 * panel hands its gate state back.
 */
#include "KORVO/panels/KORVO_Plus_Store_Panel.h"

#include <any>
#include <ranges>

#include "KORVO/panels/KORVO_Plus_Store_Panel_Detail.h"
#include "KORVO/panels/StorePlusPage.h"
#include "KORVO/remote/CachedFiles.h"
#include "KORVO/remote/KORVO_AdvManager.h"
#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/KORVO_LocalizedString.h"
#include "KORVO/services/KORVO_NotifyResponse.h"
#include "KORVO/services/KORVO_Plus_Store_Config.h"
#include "KORVO/services/StoredNumbers.h"
#include "KORVO/widgets/KORVO_Button.h"
#include "KORVO/widgets/KORVO_ScrollViewLayer.h"
#include "KORVO/widgets/KORVO_SwipeScroll.h"
#include "KORVO/widgets/Layout.h"
#include "engine/core/RefString.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/TextureCache.h"

namespace {

using Panel = KORVO_Plus_Store_Panel;

constexpr char DETAIL_ENABLED[] = "PELLWICK_PLUS_DETAIL_STORE_ENABLED";
constexpr char DETAIL_PICTURES_DOWNLOADED[] = "STORE_PLUS_IMAGES_DETAIL_DOWNLOADED";
constexpr char DEEP_LINK_TO_CLOSE[] = "openPlus";
constexpr char NOT_ON_DETAIL_PAGE[] = "bannerPortrait";
constexpr float TITLE_SIZE = 60;
constexpr float TITLE_ICON_SHARE = 1.3f;
constexpr Color3 TITLE_COLOR{91, 63, 176};
constexpr int ROW_Z = 1;

/// A row's height, as a share of the background's: landscape first, then portrait. 0 for a type that no row shows.
float rowShare(const std::string& type) {
    // On a background 1000 high a row of round icons is 300 high in landscape and 200 in portrait.
    const auto shares = [](float landscape, float portrait) { return isLandscape() ? landscape : portrait; };
    if (type == "roundIcon") return shares(0.3f, 0.2f);
    if (type == "bannerLandscape") return shares(0.42f, 0.24f);
    if (type == "bannerPortrait") return shares(0.55f, 0.3f);
    return 0;
}

const StorePlusApp* appOf(const Node* item) {
    // This form of any_cast gives null instead of throwing when the node holds nothing or another
    // type. The type has to be exactly the one that makeItem stores, const included.
    const auto* app = std::any_cast<const StorePlusApp*>(&item->getUserData());
    return app ? *app : nullptr;
}

/// A badge's picture, scaled, or null when it does not load.
Sprite* badge(const std::string& file, Vec2 anchor, Vec2 position) {
    Sprite* sprite = Sprite::createOrNull(file);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    return sprite;
}

}  // namespace

Panel::KORVO_Plus_Store_Panel() = default;

Panel::~KORVO_Plus_Store_Panel() {
    notifications().removeAllObservers(this);
}

bool Panel::init() {
    if (!initPage()) return false;
    notifications().addObserver(this, NOTIFY_DeepLink_Open, &Panel::onDeepLinkOpen);
    setTag(TAG);
    setTurnDownVolume(true);

    readCatalogue();
    list_ = KORVO_ScrollViewLayer::create({{0, 0}, size_}, ScrollView::Direction::Vertical);
    list_->setStopScrollWhenDifferentDirection(true);
    content_->addChild(list_);
    addRows();
    reportMissingPictures();
    addLogo();
    // top_ is final only here, and the list needs its height before it can be scrolled to the top.
    list_->aggiornaContentSize(top_);

    list_->scrollToTop();
    KORVO_Bridge::sharedBridge()->trackScreen("StorePlus Panel");
    return true;
}

void Panel::readCatalogue() {
    std::string path = files::writableDirectory() + cachedFiles::storePlusList();
    // The downloaded list is used only if this check succeeds; otherwise the packaged one is.
    // packaged_ keeps the answer, because it decides later where pictures are looked up and
    // whether a detail panel may open.
    if (!KORVO_AdvManager::sharedInstance()->checkStorePlusImagesAndSetUDEF(true)) {
        path = KORVO_Plus_Store_Config::PACKAGED_FILE;
        packaged_ = true;
    }
    catalogue_ = std::make_unique<KORVO_Plus_Store_Config>();
    catalogue_->deserialize(path);
}

void Panel::addRows() {
    // The catalogue names the top section first, but the stack grows from the bottom, hence the
    // reverse order.
    for (const StorePlusSection& section : catalogue_->sections | std::views::reverse) {
        const float height = rowShare(section.getType()) * size_.height;
        Node* row = height > 0 ? makeRow(section, height) : nullptr;
        // A type without a height and a section without a single usable picture leave neither a
        // gap nor a title behind.
        if (!row) continue;
        // With a gap of 10, a row 200 high and a title 40 high, starting from 0: the row stands at
        // 10, top_ becomes 210, the title stands at 215 and top_ ends at 255. The title is added
        // after its row in order to stand above it.
        top_ += gap();
        row->setPositionY(top_);
        list_->addChild(row, ROW_Z);
        top_ += height;
        if (Node* title = makeTitle(section)) {
            title->setPosition(margin(), top_ + gap() / 2);
            list_->addChild(title, ROW_Z);
            top_ += gap() / 2 + title->getBoundingBox().size.height;
        }
    }
}

Node* Panel::makeRow(const StorePlusSection& section, float height) {
    std::vector<KORVO_ScrollTouchObject*> items = makeItems(section);
    if (items.empty()) return nullptr;
    const float spacing = section.getIsRanking() ? 0 : 0.02f * size_.width;

    if (section.getEnableLoop()) {
        // The cascade box includes the badges, so a picture with a crown that sticks out still
        // fits into the row.
        for (KORVO_ScrollTouchObject* item : items) item->setScale(height / item->getCascadeBoundingBox().size.height);
        const Rect area{0, 0, 2 * size_.width, height};
        auto* carousel = KORVO_SwipeScroll::create(area, spacing, {items.begin(), items.end()}, section.getEnableLoop(),
                                                   section.getEnableAutoMove());
        carousel->setSelectorRelease(this, &Panel::onAppClick);
        // The slot in the middle of the carousel's area stands at the left of the row.
        const float slotWidth = items.front()->getBoundingBox().size.width;
        // With a panel 1000 wide, a margin of 30 and a slot 200 wide the carousel goes to 30 + 100
        // - 1000 = -870. Its middle is then at 130, and the slot there covers 30 to 230.
        carousel->setPositionX(margin() + slotWidth / 2 - area.size.width / 2);
        return carousel;
    }

    auto* row = KORVO_ScrollViewLayer::create({0, 0, size_.width, height}, ScrollView::Direction::Horizontal);
    // Touches have to go on to the list below, or it could not be scrolled by a drag that begins
    // on a row.
    row->setSwallowTouches(false);
    row->setStopScrollWhenDifferentDirection(true);
    row->setPercBordo(0);
    row->setMargin(0);
    row->setDistanza(spacing);
    row->loadObjects(items);
    row->setSelectorRelease(this, &Panel::onAppClick);
    row->setPositionX(margin());
    return row;
}

std::vector<KORVO_ScrollTouchObject*> Panel::makeItems(const StorePlusSection& section) {
    std::vector<KORVO_ScrollTouchObject*> items;
    // An app keeps its place in the ranking when one above it cannot be shown.
    int rank = 0;
    for (const StorePlusApp& app : section.apps) {
        if (KORVO_ScrollTouchObject* item = makeItem(section, app, ++rank)) items.push_back(item);
    }
    return items;
}

KORVO_ScrollTouchObject* Panel::makeItem(const StorePlusSection& section, const StorePlusApp& app, int rank) {
    const std::string path = storePlus::picturePath(app.getAssetPath(), packaged_);
    auto* item = textures().loadOrNull(path) ? KORVO_ScrollTouchObject::create(path) : nullptr;
    // An app without its picture is left out and the panel goes on. The stored check is set back
    // to 0, and the loss is counted for reportMissingPictures.
    if (!item) {
        store().setInt(stored::STORE_PLUS_CHECK, 0);
        store().flush();
        ++missingPictures_;
        // When no path was found, the catalogue's own address is reported instead.
        lastMissingPicture_ = path.empty() ? app.getAssetPath() : path;
        return nullptr;
    }
    item->setNotPassThrough(false);
    // Points at the element inside catalogue_. makeItems must therefore go through the apps by
    // reference; a copy would be gone by the time of the tap.
    item->setUserData(&app);

    const Size size = item->getContentSize();
    if (section.getIsRanking()) {
        // The third app asks for StorePlus_rank3.png, and a rank without a picture goes without a
        // medal. The medal starts 0.2 of the width to the left of the picture.
        if (Sprite* medal = badge(format("StorePlus_rank%i.png", rank), {0, 0}, pointIn(item, -0.2f, 0.03f))) {
            scaleToHeight(medal, 0.35f * size.height);
            item->addChild(medal);
        }
    }
    if (app.getIsTop()) {
        if (Sprite* crown = badge("StorePlus_badge_top.png", {0.5f, 0.5f}, pointIn(item, 0.2f, 0.93f))) {
            scaleToWidth(crown, 0.3f * size.width);
            item->addChild(crown);
        }
    }
    if (app.getIsNewContent()) {
        if (Sprite* ribbon = badge("StorePlus_badge_new.png", {0.5f, 0.5f}, pointIn(item, 0.5f, 0.1f))) {
            scaleToWidth(ribbon, 0.6f * size.width);
            item->addChild(ribbon);
        }
    }
    return item;
}

Node* Panel::makeTitle(const StorePlusSection& section) const {
    if (section.getTitle().empty()) return nullptr;
    auto* label =
        KORVO_LabelTTF::create(KORVO_LocalizedStringOnline(section.getTitle()), FONT_MONTSERRAT_BOLD, TITLE_SIZE, true);
    if (!label) return nullptr;
    label->setColor(TITLE_COLOR);
    const float height = label->getContentSize().height;

    Node* line = Node::create();
    float x = 0;
    float lineHeight = height;
    if (!section.getIcon().empty()) {
        if (Sprite* icon = Sprite::createOrNull("StorePlus_icona_" + section.getIcon() + ".png")) {
            // With a label 60 high the icon is 78 high, the line takes that height, and the text
            // begins 12 to the right of the icon, centred at 39.
            scaleToHeight(icon, TITLE_ICON_SHARE * height);
            lineHeight = icon->getBoundingBox().size.height;
            icon->setAnchorPoint({0, 0.5f});
            icon->setPosition(0, lineHeight / 2);
            line->addChild(icon);
            x = icon->getBoundingBox().size.width + 0.2f * height;
        }
    }
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(x, lineHeight / 2 + label->verticalOffset);
    line->addChild(label);
    // Set by hand, because addRows reads the line's height from it to move top_ on.
    line->setContentSize({x + label->getContentSize().width, lineHeight});
    return line;
}

void Panel::addLogo() {
    Sprite* logo = Sprite::create("StorePlus_logo.png");
    if (!logo) return;
    if (isLandscape()) {
        scaleToHeight(logo, 0.1f * size_.height);
    } else {
        scaleToWidth(logo, 0.7f * size_.width);
    }
    const float height = logo->getBoundingBox().size.height;
    logo->setPosition(size_.width / 2, top_ + gap() + height / 2);
    list_->addChild(logo, ROW_Z);
    // Counts one gap below the logo and one above it.
    top_ += height + 2 * gap();
}

void Panel::reportMissingPictures() const {
    // Sends one report for the whole panel, with the number of missing pictures and the last of
    // them, instead of one for each.
    if (missingPictures_ == 0) return;
    KORVO_Bridge::sharedBridge()->trackError("Store Plus TObj==NULL", "contError: " + std::to_string(missingPictures_) +
                                                                          " path: " + lastMissingPicture_ +
                                                                          " offline: " + (packaged_ ? "yes" : "no"));
}

void Panel::onAppClick(Ref* item) {
    // Letting go after a scroll is not a tap.
    if (list_->isBeingDragged()) return;
    const StorePlusApp* app = appOf(static_cast<Node*>(item));
    if (!app) return;
    // The detail panel is tried only with a downloaded catalogue. If it cannot open, the tap goes
    // on to the store as if there were no detail panel.
    if (!packaged_ && store().getBool(DETAIL_ENABLED) && openDetail(*app)) return;

    if (storePlus::opensWithoutGate(*app, gatePassed_)) return openStore(*app, "Click App");
    pendingItem_ = static_cast<Node*>(item);
    storePlus::askGate(this, {this, &Panel::onKidsControlUnlock});
}

bool Panel::openDetail(const StorePlusApp& app) {
    for (const auto& [type, address] : app.assets) {
        // Every other picture of the app must already be on the device, or the detail panel is not
        // opened.
        if (type == NOT_ON_DETAIL_PAGE || cachedFiles::hasPicture(address)) continue;
        // A missing file is an error only once the download is marked as done; before that it is
        // to be expected.
        if (store().getBool(DETAIL_PICTURES_DOWNLOADED))
            KORVO_Bridge::sharedBridge()->trackError("Store PLus Detail",
                                                     "filename: " + cachedFiles::pictureName(address));
        return false;
    }
    auto* detail = KORVO_Plus_Store_Panel_Detail::create(&app, gatePassed_);
    if (!detail) return false;
    detail->setClosePanelSelector(this, &Panel::onPanelDetailClosed);
    addChild(detail, DETAIL_Z);
    return true;
}

void Panel::onKidsControlUnlock(Ref*) {
    gatePassed_ = true;
    // The item may be gone by the time the gate is answered, and then nothing more happens.
    // Otherwise the tap runs again from the start, now with gatePassed_ set, and the local
    // reference keeps the item alive meanwhile.
    if (const RefPtr<Node> item = pendingItem_.get()) onAppClick(item);
}

void Panel::onPanelDetailClosed(Ref* detail) {
    // A gate passed on the detail panel counts here too, so the player is not asked a second time.
    gatePassed_ = static_cast<KORVO_Plus_Store_Panel_Detail*>(detail)->getKidsControlsDisabled();
}

void Panel::onDeepLinkOpen(Ref* response) {
    const auto* answer = dynamic_cast<KORVO_NotifyResponse*>(response);
    const auto* link = answer ? dynamic_cast<const RefString*>(answer->getObject()) : nullptr;
    // A response without a text, or with a link that does not contain openPlus, leaves the panel
    // open.
    if (link && link->getText().find(DEEP_LINK_TO_CLOSE) != std::string::npos) onBtnCloseClick(nullptr);
}
