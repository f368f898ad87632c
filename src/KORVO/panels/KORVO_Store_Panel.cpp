/*
 * Builds the store from one list and turns taps on its items into opened pages. `init` reads the
 * list first, then stacks the grid, carousel, header and close button in one container, in that
 * order, because the icons scroll up under the later ones. Banners and icons both end in `open`,
 * which marks the gate as passed on its first call, drops later lifts that are no taps, and needs
 * a connection before it opens and tracks anything. A deep-link notification can close the panel
 * as well.
 */
#include "KORVO/panels/KORVO_Store_Panel.h"

#include "KORVO/panels/KORVO_Store_GridScrollViewLayer.h"
#include "KORVO/panels/KORVO_Store_LoopScroll.h"
#include "KORVO/panels/StoreButtons.h"
#include "KORVO/remote/CachedFiles.h"
#include "KORVO/remote/KORVO_AdvManager.h"
#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/KORVO_Network.h"
#include "KORVO/services/KORVO_NotifyResponse.h"
#include "KORVO/widgets/KORVO_KidsControlButton2.h"
#include "KORVO/widgets/Layout.h"
#include "engine/core/RefString.h"
#include "engine/platform/Files.h"

namespace {

constexpr float HEADER = 0.1f;
constexpr float CLOSE_BUTTON = 0.09f;
/// From the corner to the button's middle, in its sizes.
constexpr float CLOSE_INSET = 0.55f;

KORVO_Bridge& bridge() {
    return *KORVO_Bridge::sharedBridge();
}

float longOverShort(Size size) {
    return std::max(size.width, size.height) / std::min(size.width, size.height);
}

}  // namespace

KORVO_Store_Panel::~KORVO_Store_Panel() {
    // Ends what `init` registered, so that no notification reaches a destroyed panel.
    notifications().removeObserver(this, NOTIFY_DeepLink_Open);
}

bool KORVO_Store_Panel::init() {
    if (!KORVO_PanelLayer::init()) return false;
    notifications().addObserver(this, NOTIFY_DeepLink_Open, &KORVO_Store_Panel::onDeepLinkOpen);
    setTag(TAG);
    setTurnDownVolume(true);
    readList();

    const Size screen = getScreenSize();
    Node* container = Node::create();
    container->setContentSize(screen);
    container->setAnchorPoint({0.5f, 0.5f});
    setPanelNode(container);

    Sprite* background = Sprite::create("store_sfondo.jpg");
    stretchTo(background, screen);
    background->setPosition(pointIn(container, 0.5f, 0.5f));
    container->addChild(background);

    const Shares share = shares();
    // The three shares fill the height: 0.1 for the header, 0.4 for the carousel and 0.5 for the
    // grid in a squarish landscape window. The grid's height is also the carousel's lower edge, so
    // the two meet without a gap.
    const float gridHeight = (1 - HEADER - share.carousel) * screen.height;
    addGrid(container, gridHeight);
    addCarousel(container, gridHeight, share.carousel * screen.height);
    addHeader(container);
    addCloseButton(container);
    bridge().trackScreen("PellwickApp Store");
    return true;
}

void KORVO_Store_Panel::readList() {
    // The pictures are checked first, so the downloaded list is not even read while some are
    // missing.
    if (KORVO_AdvManager::sharedInstance()->checkStoreImagesAndSetUDEF(true) &&
        config_.deserialize(files::writableDirectory() + cachedFiles::storeList())) {
        return;
    }
    // Clears whatever a failed reading may have left. The flag set below makes the grid and the
    // carousel take packaged pictures to match.
    config_ = {};
    config_.deserialize(KORVO_Store_Config::PACKAGED_FILE);
    isDefaultList_ = true;
}

KORVO_Store_Panel::Shares KORVO_Store_Panel::shares() {
    // The limit lies between 4:3 and 3:2: a window of 1024 by 768 gives 1.33 and is squarish, one
    // of 960 by 640 gives 1.5 and is not, whichever way it is held.
    const bool squarish = longOverShort(stage().windowSize()) < 1.45f;
    if (isLandscape()) return {squarish ? 0.4f : 0.45f, squarish ? 0.5f : 0.45f, "store_btn_close_landscape.png"};
    return {squarish ? 0.3f : 0.25f, squarish ? 0.6f : 0.65f, "store_btn_close_portrait.png"};
}

void KORVO_Store_Panel::addGrid(Node* container, float height) {
    const Rect area({0, 0}, {getScreenSize().width, height});
    Sprite* background = Sprite::create("store_sfondo_icons.jpg");
    background->setAnchorPoint({0, 1});
    stretchTo(background, area.size);
    background->setPosition({0, area.maxY()});
    container->addChild(background);

    grid_ = KORVO_Store_GridScrollViewLayer::create(area, ScrollView::Direction::Vertical);
    grid_->setPosition(area.origin);
    // Must come before the loop, since loading is what makes the items that get their selectors
    // there.
    grid_->loadObjects(config_, isDefaultList_);
    for (KORVO_KidsControlButton2* item : grid_->getImages()) {
        item->setNotPassThrough(false);
        item->setDiscardTouchOnAlphaChannel(true);
        if (storeButtons::hasItem(item)) {
            item->setSelectorRelease(this, &KORVO_Store_Panel::onIconClick, kidsControlsDisabled_);
        } else {
            // A section's title has no entry for `open` to use, so it is kept from taking touches.
            item->removeFromDispatcher();
        }
    }
    container->addChild(grid_);
}

void KORVO_Store_Panel::addCarousel(Node* container, float bottom, float height) {
    const Rect area({0, bottom}, {getScreenSize().width, height});
    // It keeps presses from the icons that have scrolled up under it.
    KORVO_TouchObject* background = KORVO_TouchObject::create("store_sfondo_banners.jpg");
    background->setAnchorPoint({0, 0});
    stretchTo(background, area.size);
    background->setPosition(area.origin);
    container->addChild(background);

    carousel_ = KORVO_Store_LoopScroll::create(area, config_, isDefaultList_);
    // Without a carousel its background stays and `carousel_` remains null, which
    // `disableAllKidsControls` allows for.
    if (!carousel_) return;
    // These include the repeated copies, so a banner answers a tap whichever of its buttons is on
    // show.
    for (KORVO_KidsControlButton2* banner : carousel_->getObjects())
        banner->setSelectorRelease(this, &KORVO_Store_Panel::onBannerClick, kidsControlsDisabled_);
    carousel_->setPosition(area.origin);
    container->addChild(carousel_);
}

void KORVO_Store_Panel::addHeader(Node* container) {
    const Size screen = getScreenSize();
    KORVO_TouchObject* header = KORVO_TouchObject::create("store_sfondo_header.jpg");
    header->setAnchorPoint({0, 1});
    stretchTo(header, {screen.width, HEADER * screen.height});
    header->setPosition({0, screen.height});
    container->addChild(header);

    // The logo is scaled by height alone, and in a portrait window of this shape the header is at
    // most about 0.69 of the window's height wide, so it has a picture of its own.
    const bool tall = !isLandscape() && longOverShort(screen) >= 1.45f;
    Sprite* logo = Sprite::create(tall ? "store_logo_header_small.png" : "store_logo_header_standard.png");
    logo->setAnchorPoint({0, 1});
    scaleToHeight(logo, HEADER * screen.height);
    logo->setPosition({0, screen.height});
    container->addChild(logo);
}

void KORVO_Store_Panel::addCloseButton(Node* container) {
    const Size screen = getScreenSize();
    auto* close = KORVO_Button::create(shares().closePicture);
    close->setEffect(enumPressEffect::ElasticScale);
    scaleToHeight(close, CLOSE_BUTTON * screen.height);
    const Size size = close->getBoundingBox().size;
    // Uses the size after scaling. At 0.55 of its size from the corner, the button keeps a margin
    // of 0.05: on a screen 1000 high it is 90 high and ends 4.5 below the top.
    close->setPosition({screen.width - CLOSE_INSET * size.width, screen.height - CLOSE_INSET * size.height});
    close->setSelectorPressed(this, &KORVO_PanelLayer::onBtnCloseClick);
    container->addChild(close);
}

// Setting the flag alone would not reach the existing buttons, which were handed false along with
// their selectors. Each selector is therefore given again with true, and titles are passed over.
void KORVO_Store_Panel::disableAllKidsControls() {
    kidsControlsDisabled_ = true;
    if (carousel_) {
        for (KORVO_KidsControlButton2* banner : carousel_->getObjects())
            banner->setSelectorRelease(this, &KORVO_Store_Panel::onBannerClick, true);
    }
    for (KORVO_KidsControlButton2* item : grid_->getImages()) {
        if (storeButtons::hasItem(item)) item->setSelectorRelease(this, &KORVO_Store_Panel::onIconClick, true);
    }
}

void KORVO_Store_Panel::open(Ref* sender, const char* kind) {
    auto* button = static_cast<KORVO_TouchObject*>(sender);
    // The first call follows the gate's answer and needs no press. Later ones come from lifting
    // the finger and count only while the button is still pressed, unless it has that check turned
    // off. The carousel's `cancelPress` clears the pressed state, so a drag or flick opens
    // nothing.
    if (!kidsControlsDisabled_) {
        // Here straight from a right answer at the gate.
        disableAllKidsControls();
    } else if (!button->getIsPressed() && !button->getDisableCheckTouchInside()) {
        return;
    }
    // Offline, nothing is opened or tracked, but the gate stays passed for the next tap.
    if (!KORVO_Network::sharedInstance()->checkConnection()) return showOfflineNotice();

    const StoreItem& item = storeButtons::itemOf(button);
    item.getDataIsLink() ? bridge().openURL(item.getDataUrl()) : bridge().openStore(item.getDataUrl());
    bridge().trackEvent("Store", kind, item.getDataName(), 0);
}

void KORVO_Store_Panel::onDeepLinkOpen(Ref* response) {
    const auto* answer = dynamic_cast<KORVO_NotifyResponse*>(response);
    const auto* link = answer ? dynamic_cast<RefString*>(answer->getObject()) : nullptr;
    // A response of another type, or one without a string, leaves `link` null and is ignored. The
    // word may stand anywhere in the link.
    if (link && link->getText().find("openPlus") != std::string::npos) onBtnCloseClick(nullptr);
}
