/*
 * Lays out the background, content node and close button shared by the catalogue's pages, and
 * leads to an app's store page. initPage has to succeed before a subclass adds to content_,
 * because the nodes and size_ are set there. For a store page, opensWithoutGate decides whether
 * askGate is needed first, and openStore then hands over the link and reports it.
 */
#include "KORVO/panels/StorePlusPage.h"

#include "KORVO/remote/CachedFiles.h"
#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/KORVO_Plus_Store_Config.h"
#include "KORVO/widgets/KORVO_Button.h"
#include "KORVO/widgets/KORVO_KidsControlPopUp.h"
#include "KORVO/widgets/Layout.h"

namespace storePlus {
namespace {

constexpr int CLOSE_BUTTON_Z = 2;
constexpr float CLOSE_BUTTON_SHARE = 0.1f;
constexpr float CLOSE_BUTTON_CORNER = 0.98f;

/// The middle part of a picture of `picture` size that has the window's shape, in points from its top left.
Rect middleCut(Size picture, Size window) {
    const float aspect = window.width / window.height;
    if (picture.width / picture.height > aspect) {
        // The picture is too wide, so its sides are cut. A picture of 1000 by 1000 for a window of
        // 500 by 1000 keeps a width of 500, starting at 250.
        const float width = picture.height * aspect;
        return {(picture.width - width) / 2, 0, width, picture.height};
    }
    const float height = picture.width / aspect;
    return {0, (picture.height - height) / 2, picture.width, height};
}

}  // namespace
}  // namespace storePlus

bool StorePlusPage::initPage() {
    if (!KORVO_PanelLayer::init()) return false;
    const char* file = isLandscape() ? "StorePlus_background_landscape.jpg" : "StorePlus_background_portrait.png";
    // Loaded whole only to learn its size and whether it loads at all.
    const Sprite* whole = Sprite::create(file);
    if (!whole) return false;
    size_ = stage().windowSize();
    background_ = Sprite::create(file, storePlus::middleCut(whole->getContentSize(), size_));
    // The cut already has the window's shape, so fitting the width fits the height as well.
    scaleToWidth(background_, size_.width);
    setPanelNode(background_);

    content_ = Node::create();
    content_->setContentSize(size_);
    // Cancels the background's scale, which its children inherit: with a background scaled by 2
    // this is 0.5, and one unit in content_ is one window point.
    content_->setScale(1 / background_->getScale());
    background_->addChild(content_);

    auto* close = KORVO_Button::create("StorePlus_btn_close.png");
    // A page without its close button still counts as made, and closeButton_ then keeps its
    // initial value.
    if (!close) return true;
    scaleToWidth(close, storePlus::CLOSE_BUTTON_SHARE * (isLandscape() ? size_.height : size_.width));
    // Uses the scaled box, so the scaling has to come first. In a window of 1000 by 500 the
    // button's corner goes to (980, 490), and a button of 50 by 50 is centred at (955, 465).
    close->setPosition(storePlus::CLOSE_BUTTON_CORNER * size_.toVec2() - close->getBoundingBox().size.toVec2() / 2.0f);
    close->setSelectorRelease(this, &StorePlusPage::onBtnCloseClick);
    content_->addChild(close, storePlus::CLOSE_BUTTON_Z);
    closeButton_ = close->getBoundingBox();
    return true;
}

void StorePlusPage::openStore(const StorePlusApp& app, const std::string& action) {
    KORVO_Bridge* bridge = KORVO_Bridge::sharedBridge();
    if (!bridge->hasHost()) return showOfflineNotice();
    bridge->openStore(app.getLink());
    bridge->trackEvent("StorePlus", action, app.getAppTitle(), 0);
}

namespace storePlus {

std::string picturePath(const std::string& address, bool packaged) {
    return packaged ? address : cachedFiles::picturePath(address);
}

bool opensWithoutGate(const StorePlusApp& app, bool gatePassed) {
    // An app that is already installed needs no gate.
    return gatePassed || KORVO_Bridge::sharedBridge()->isAppInstalled(app.getLink());
}

void askGate(KORVO_PanelLayer* caller, Selector onRightAnswer) {
    auto* gate = KORVO_KidsControlPopUp::create(false);
    // Without a gate the callback is not run, so what it protects stays shut.
    if (!gate) return;
    gate->setEnabledManageKeyBackOnExit(caller->getEnabledManageKeyBackOnExit());
    gate->setPlayButtonPressedSelector(std::move(onRightAnswer));
    caller->addChild(gate, KORVO_KidsControlPopUp::Z_ORDER, KORVO_KidsControlPopUp::TAG);
}

}  // namespace storePlus
