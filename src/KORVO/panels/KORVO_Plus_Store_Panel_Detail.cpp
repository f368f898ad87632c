#include "KORVO/panels/KORVO_Plus_Store_Panel_Detail.h"

#include "KORVO/panels/StorePlusLook.h"
#include "KORVO/remote/CachedFiles.h"
#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/KORVO_LocalizedString.h"
#include "KORVO/services/KORVO_Plus_Store_Config.h"
#include "KORVO/widgets/KORVO_Button.h"
#include "KORVO/widgets/Layout.h"
#include "engine/ui/NineSlice.h"

namespace {

using Detail = KORVO_Plus_Store_Panel_Detail;

constexpr float DESCRIPTION_SIZE = 32;
constexpr float BUTTON_TEXT_SIZE = 58;
constexpr float TAG_SIZE = 38;
constexpr Color3 TEXT_COLOR{74, 53, 72};
constexpr Color3 WHITE_TEXT{255, 255, 255};
/// The tags' line may take this share of the window's width; a longer one is made smaller.
constexpr float WIDEST_TAG_LINE = 0.94f;

std::string downloadedPicture(const StorePlusApp& app, const std::string& type) {
    const auto found = app.assets.find(type);
    return found == app.assets.end() ? "" : cachedFiles::picturePath(found->second);
}

}  // namespace

Detail* Detail::create(const StorePlusApp* app, bool gatePassed) {
    auto* detail = make<Detail>();
    detail->app_ = app;
    detail->gatePassed_ = gatePassed;
    return app && detail->init() ? detail : nullptr;
}

float Detail::gap() const {
    return (isLandscape() ? 0.05f : 0.02f) * size_.height;
}

bool Detail::init() {
    if (!KORVO_PanelLayer::init()) return false;
    const storePlus::Backdrop backdrop = storePlus::makeBackdrop();
    if (!backdrop.background) return false;
    background_ = backdrop.background;
    content_ = backdrop.content;
    size_ = content_->getContentSize();
    setPanelNode(background_);
    if (auto* close = storePlus::addCloseButton(content_)) {
        close->setSelectorRelease(this, &Detail::onBtnCloseClick);
        closeButton_ = close->getBoundingBox();
    }

    Sprite* banner = addBanner();
    if (!banner) return false;
    const Rect bannerBox = banner->getBoundingBox();
    const Node* button = addDownloadButton(bannerBox, addDescription(bannerBox));
    if (isLandscape()) {
        addTags({});
        return true;
    }
    return addIcon(bannerBox, button->getBoundingBox());
}

Sprite* Detail::addBanner() {
    Sprite* banner = Sprite::create(downloadedPicture(*app_, "bannerLandscape"));
    if (!banner) return nullptr;
    banner->setAnchorPoint({0.5f, 1});
    if (isLandscape()) {
        scaleToHeight(banner, 0.5f * size_.height);
        banner->setPosition(size_.width / 2, size_.height - gap());
    } else {
        scaleToWidth(banner, 0.9f * size_.width);
        banner->setPosition(size_.width / 2, closeButton_.minY() - gap());
    }
    content_->addChild(banner);
    return banner;
}

float Detail::addDescription(const Rect& banner) {
    auto* text = KORVO_LabelTTF::create(KORVO_LocalizedStringOnline(app_->getAppName() + "_descr"), FONT_TREBUCHET,
                                        DESCRIPTION_SIZE, false, {0.95f * banner.size.width, 0}, TextHAlign::Left);
    const float top = banner.minY() - 1.5f * gap();
    if (!text) return top;
    text->setColor(TEXT_COLOR);
    text->setAnchorPoint({0, 1});
    text->setPosition(banner.minX() + 0.025f * banner.size.width, top);
    content_->addChild(text, 1);

    const float textHeight = text->getContentSize().height;
    const float bottom = top - textHeight - gap() / 2;
    if (NineSlice* backing = NineSlice::create("StorePlus_back_detail.png")) {
        backing->setAnchorPoint({0, 1});
        backing->setContentSize({banner.size.width, textHeight + gap()});
        backing->setPosition(banner.minX(), top + gap() / 2);
        content_->addChild(backing);
    }
    return bottom;
}

Node* Detail::addDownloadButton(const Rect& banner, float descriptionBottom) {
    auto* button = KORVO_Button::create("StorePlus_btn_download.png");
    if (!button) return Node::create();
    const bool installed = KORVO_Bridge::sharedBridge()->isAppInstalled(app_->getLink());
    button->setLabelColor(WHITE_TEXT);
    button->setText(KORVO_LocalizedString(installed ? "play" : "download"), FONT_MONTSERRAT_BOLD, BUTTON_TEXT_SIZE);
    scaleToWidth(button, banner.size.width / 2);
    if (isLandscape()) {
        button->setAnchorPoint({0.5f, 0.2f});
        button->setPosition(size_.width / 2, banner.minY());
    } else {
        button->setAnchorPoint({0.5f, 0.9f});
        button->setPosition(size_.width / 2, descriptionBottom);
    }
    button->setSelectorRelease(this, &Detail::onBtnDownloadRelease);
    content_->addChild(button, 2);
    return button;
}

bool Detail::addIcon(const Rect& banner, const Rect& button) {
    Sprite* icon = Sprite::create(downloadedPicture(*app_, "roundIcon"));
    if (!icon) return false;
    icon->setAnchorPoint({0, 1});
    scaleToWidth(icon, 0.32f * size_.width);
    const float height = icon->getBoundingBox().size.height;
    icon->setPosition(banner.minX(), std::max(button.minY() - gap(), height));
    content_->addChild(icon);
    addTags(icon->getBoundingBox());
    return true;
}

void Detail::addTags(const Rect& icon) {
    std::vector<Node*> tags;
    for (const std::string& key : app_->tags) tags.push_back(makeTag(key));
    if (tags.empty()) return;

    Node* block = Node::create();
    float extent = 0;
    float breadth = 0;
    for (Node* tag : tags) {
        const Size size = tag->getContentSize();
        if (extent > 0) extent += isLandscape() ? 0.1f * size_.width : 0.01f * size_.height;
        if (isLandscape()) {
            tag->setPosition(extent, 0);
            extent += size.width;
            breadth = std::max(breadth, size.height);
        } else {
            tag->setPosition(0, -extent - size.height);
            extent += size.height;
            breadth = std::max(breadth, size.width);
        }
        block->addChild(tag);
    }
    content_->addChild(block);
    if (isLandscape()) {
        block->setContentSize({extent, breadth});
        block->setScale(std::min(1.0f, WIDEST_TAG_LINE * size_.width / extent));
        block->setAnchorPoint({0.5f, 0});
        block->setPosition(size_.width / 2, gap());
    } else {
        // The column starts at the block's top, which stands level with the middle of the icon less half the column.
        for (Node* tag : tags) tag->setPositionY(tag->getPositionY() + extent);
        block->setContentSize({breadth, extent});
        block->setAnchorPoint({0, 0.5f});
        block->setPosition(icon.maxX() + 0.05f * size_.width, icon.midY());
    }
}

/// A star and the tag's text beside it.
Node* Detail::makeTag(const std::string& key) const {
    Node* tag = Node::create();
    const float room = isLandscape() ? 0 : 0.55f * size_.width;
    auto* text = KORVO_LabelTTF::create(KORVO_LocalizedStringOnline(key), FONT_TREBUCHET, TAG_SIZE, false, {room, 0},
                                        TextHAlign::Left);
    if (!text) return tag;
    text->setColor(TEXT_COLOR);
    const Size textSize = text->getContentSize();
    float x = 0;
    if (Sprite* star = Sprite::create("StorePlus_icona_star.png")) {
        scaleToHeight(star, textSize.height / std::max<size_t>(1, text->getLines().size()));
        star->setAnchorPoint({0, 0.5f});
        star->setPosition(0, textSize.height / 2);
        tag->addChild(star);
        x = star->getBoundingBox().size.width * 1.15f;
    }
    text->setAnchorPoint({0, 0.5f});
    text->setPosition(x, textSize.height / 2 + text->verticalOffset);
    tag->addChild(text);
    tag->setContentSize({x + textSize.width, textSize.height});
    return tag;
}

void Detail::onBtnDownloadRelease(Ref*) {
    if (storePlus::opensWithoutGate(*app_, gatePassed_)) return storePlus::openStore(*app_, "Click App Detail");
    storePlus::askGate(this, {this, &Detail::onKidsControlUnlock});
}

void Detail::onKidsControlUnlock(Ref*) {
    gatePassed_ = true;
    onBtnDownloadRelease(nullptr);
}

void Detail::onKeyReleased(Key key) {
    if (key == Key::Back) onBtnCloseClick(nullptr);
}
