/*
 * Builds the page of one app from the top down, each part hung from the box of an earlier one:
 * banner, description, download button, and in portrait the round icon with the tags beside it. In
 * landscape there is no icon, and the tags run in a line along the window's bottom. The banner,
 * and in portrait the icon, must load or there is no page. A tap on the button ends in
 * openStore(), either at once or after the gate has called back.
 */
#include "KORVO/panels/KORVO_Plus_Store_Panel_Detail.h"

#include "KORVO/panels/StorePlusPage.h"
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
/// What the tags' column leaves free at the window's right edge, as a share of its width.
constexpr float SIDE_MARGIN = 0.03f;

std::string downloadedPicture(const StorePlusApp& app, const std::string& type) {
    const auto found = app.assets.find(type);
    return found == app.assets.end() ? "" : cachedFiles::picturePath(found->second);
}

/// Shrinks all the nodes alike, so that the widest is no wider than `width`.
void fitToWidth(const std::vector<Node*>& nodes, float width) {
    // Starting at 1 keeps nodes from being enlarged. Widths of 400 and 600 into 300 give 0.75 and
    // 0.5, so both get 0.5. A tag without text has no width, and its infinite quotient changes
    // nothing.
    float scale = 1;
    for (const Node* node : nodes) scale = std::min(scale, width / node->getContentSize().width);
    for (Node* node : nodes) node->setScale(scale);
}

/// A node of their size that holds the nodes `space` apart: a line runs from the left, a column from the top.
Node* stacked(const std::vector<Node*>& nodes, bool inLine, float space) {
    // Boxes are measured with their scale applied, so fitToWidth() has to run before this.
    const auto along = [inLine](const Node* node) {
        return inLine ? node->getBoundingBox().size.width : node->getBoundingBox().size.height;
    };
    const auto across = [inLine](const Node* node) {
        return inLine ? node->getBoundingBox().size.height : node->getBoundingBox().size.width;
    };
    // Starts one space short, as n nodes have n - 1 spaces between them: three of 30 with a space
    // of 10 give 110. Without nodes the length would be negative, so addTags() returns before it
    // gets here.
    float length = -space;
    float breadth = 0;
    for (const Node* node : nodes) {
        length += space + along(node);
        breadth = std::max(breadth, across(node));
    }
    Node* block = Node::create();
    float done = 0;
    for (Node* node : nodes) {
        node->setPosition(inLine ? Vec2(done, 0) : Vec2(0, length - done - along(node)));
        done += along(node) + space;
        block->addChild(node);
    }
    block->setContentSize(inLine ? Size(length, breadth) : Size(breadth, length));
    return block;
}

}  // namespace

Detail* Detail::create(const StorePlusApp* app, bool gatePassed) {
    auto* detail = make<Detail>();
    // init() reads both fields, so they are set before it runs.
    detail->app_ = app;
    detail->gatePassed_ = gatePassed;
    return app && detail->init() ? detail : nullptr;
}

float Detail::gap() const {
    return (isLandscape() ? 0.05f : 0.02f) * size_.height;
}

bool Detail::init() {
    if (!initPage()) return false;
    Sprite* banner = addBanner();
    if (!banner) return false;
    const Rect bannerBox = banner->getBoundingBox();
    // The description is an argument, so it is laid out before the button, which hangs from its
    // bottom in portrait.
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
    // With a gap of 40, a banner bottom at 1000 and a text 200 high, the text starts at 940, its
    // backing runs from 960 to 720, and 720 is returned. Without a text there is no backing, and a
    // portrait button hangs from 940.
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
    // An empty node, not added to the page, keeps init() going. Its box is zero, so addIcon() then
    // sets the icon on the window's bottom edge.
    if (!button) return Node::create();
    const bool installed = KORVO_Bridge::sharedBridge()->isAppInstalled(app_->getLink());
    button->setLabelColor(WHITE_TEXT);
    button->setText(KORVO_LocalizedString(installed ? "play" : "download"), FONT_MONTSERRAT_BOLD, BUTTON_TEXT_SIZE);
    scaleToWidth(button, banner.size.width / 2);
    if (isLandscape()) {
        // A fifth of the button hangs below the banner's lower edge, the rest covers the picture.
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
    // The icon's top never goes lower than its own height, which keeps its bottom at 0 or above:
    // with the button's bottom at 300, a gap of 40 and an icon 350 high, 350 wins over 260.
    icon->setPosition(banner.minX(), std::max(button.minY() - gap(), height));
    content_->addChild(icon);
    addTags(icon->getBoundingBox());
    return true;
}

void Detail::addTags(const Rect& icon) {
    const bool inLine = isLandscape();
    // In a portrait window 1000 wide the icon runs from 50 to 370, so the tags start at 420 and
    // have 550 up to the margin. The line of tags in landscape is centred and does not need this.
    const float left = icon.maxX() + 0.05f * size_.width;
    std::vector<Node*> tags;
    for (const std::string& key : app_->tags) tags.push_back(makeTag(key));
    if (tags.empty()) return;
    // Long texts make the column smaller rather than wrap, so that it stays beside the icon.
    if (!inLine) fitToWidth(tags, (1 - SIDE_MARGIN) * size_.width - left);

    Node* block = stacked(tags, inLine, inLine ? 0.1f * size_.width : 0.01f * size_.height);
    content_->addChild(block);
    if (inLine) {
        // The line is shrunk as a whole, spaces included, whereas a column's tags were shrunk
        // before stacking.
        block->setScale(std::min(1.0f, WIDEST_TAG_LINE * size_.width / block->getContentSize().width));
        block->setAnchorPoint({0.5f, 0});
        block->setPosition(size_.width / 2, gap());
    } else {
        block->setAnchorPoint({0, 0.5f});
        block->setPosition(left, icon.midY());
    }
}

/// A star and the tag's text beside it.
Node* Detail::makeTag(const std::string& key) const {
    Node* tag = Node::create();
    auto* text = KORVO_LabelTTF::create(KORVO_LocalizedStringOnline(key), FONT_TREBUCHET, TAG_SIZE, false);
    if (!text) return tag;
    text->setColor(TEXT_COLOR);
    const Size textSize = text->getContentSize();
    float x = 0;
    if (Sprite* star = Sprite::create("StorePlus_icona_star.png")) {
        scaleToHeight(star, textSize.height);
        star->setAnchorPoint({0, 0.5f});
        star->setPosition(0, textSize.height / 2);
        tag->addChild(star);
        x = star->getBoundingBox().size.width * 1.15f;
    }
    text->setAnchorPoint({0, 0.5f});
    text->setPosition(x, textSize.height / 2 + text->verticalOffset);
    tag->addChild(text);
    // A node does not grow with its children, and fitToWidth() and stacked() go by this size.
    tag->setContentSize({x + textSize.width, textSize.height});
    return tag;
}

void Detail::onBtnDownloadRelease(Ref*) {
    if (storePlus::opensWithoutGate(*app_, gatePassed_)) return openStore(*app_, "Click App Detail");
    storePlus::askGate(this, {this, &Detail::onKidsControlUnlock});
}

void Detail::onKidsControlUnlock(Ref*) {
    // Set before the retry, or the button would ask the gate again.
    gatePassed_ = true;
    onBtnDownloadRelease(nullptr);
}

void Detail::onKeyReleased(Key key) {
    if (key == Key::Back) onBtnCloseClick(nullptr);
}
