/*
 * Scales the banner button to the window, wraps it in a panel node of the same size and pins a
 * close button to the top right corner. A tap looks up the current banner, stores the click if
 * there is a connection, opens the link if there is one and closes the box.
 */
#include "KORVO/panels/KORVO_PromoBox.h"

#include <glm/common.hpp>

#include "KORVO/remote/KORVO_AdvManager.h"
#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/KORVO_Network.h"
#include "KORVO/widgets/KORVO_KidsControlButton2.h"
#include "KORVO/widgets/Layout.h"
#include "engine/platform/KeyValueStore.h"

bool KORVO_PromoBox::init(const std::string& picturePath, float widthPercent) {
    auto* banner = KORVO_KidsControlButton2::create(picturePath);
    if (!KORVO_PanelLayer::init() || !banner) return false;
    // A window of 2000 by 1000 and a picture of 800 by 800 give 2.5 and 1.25; at 80 percent the
    // scale is 1.25 * 0.8 = 1.
    const Vec2 fits = getScreenSize().toVec2() / banner->getContentSize().toVec2();
    banner->setScale(std::min(fits.x, fits.y) * widthPercent / 100);
    banner->setAnchorPoint({0, 0});
    banner->setEnableSemplifiedKidsControl(true);
    banner->setSelectorRelease(this, &KORVO_PromoBox::onBannerClick);

    setPanelNode(Node::create());
    getPanelNode()->setAnchorPoint({0.5f, 0.5f});
    getPanelNode()->setContentSize(banner->getBoundingBox().size);
    getPanelNode()->addChild(banner);
    addCloseButton();
    KORVO_Bridge::sharedBridge()->trackScreen("Promo Banner");
    return true;
}

void KORVO_PromoBox::addCloseButton() {
    const Size screen = getScreenSize();
    auto* close = KORVO_Button::create("X_banner.png");
    isLandscape() ? scaleToHeight(close, 0.1f * screen.height) : scaleToWidth(close, 0.1f * screen.width);

    const Vec2 corner = getPanelNode()->getContentSize().toVec2();
    // Where the button's outer edges fall when it is centred on the panel's corner. What passes
    // the window's edge is taken off: 1010 in a width of 1000 moves it 10 to the left, an edge
    // inside moves nothing.
    const Vec2 reach = getPositionPanelIn() + (corner + close->getBoundingBox().size.toVec2()) / 2.0f;
    close->setPosition(corner - glm::max(reach - screen.toVec2(), Vec2(0)));
    close->setSelectorPressed(this, &KORVO_PanelLayer::onBtnCloseClick);
    getPanelNode()->addChild(close);
}

void KORVO_PromoBox::onBannerClick(Ref*) {
    const KORVO_Banner* banner = KORVO_AdvManager::sharedInstance()->getCurrentBanner();
    // Without a current banner the box stays open.
    if (!banner) return;
    if (KORVO_Network::sharedInstance()->checkConnection()) {
        store().setBool("BANNER_CLICKED", true);
        store().flush();
    }
    if (banner->hasAndroidLink()) {
        KORVO_Bridge::sharedBridge()->trackEvent("Banner", "Tap", banner->getName(), 0);
        KORVO_Bridge::sharedBridge()->openURL(banner->getLinkAndroid());
    }
    runCloseAnimationAndRemove();
}
