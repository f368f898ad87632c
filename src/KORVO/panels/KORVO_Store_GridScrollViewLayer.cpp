/*
 * Lays out the sections of a store list as titled rows of icons in a scrolling view, and tells a
 * tap from a scroll. loadObjects() clears the old nodes, then walks the sections with cursor_, the
 * distance from the top, which titles and rows push further down; the nodes get their y only when
 * the full height is known. The touch methods pass one finger on to ScrollView and let go of the
 * pressed icon once that finger has moved too far up or down.
 */
#include "KORVO/panels/KORVO_Store_GridScrollViewLayer.h"

#include "KORVO/panels/StoreButtons.h"
#include "KORVO/services/KORVO_LocalizedString.h"
#include "KORVO/widgets/KORVO_KidsControlButton2.h"
#include "KORVO/widgets/Layout.h"
#include "engine/ui/NineSlice.h"

namespace {

constexpr char TITLE_PICTURE[] = "store_sfondo_section.jpg";
constexpr int TITLE_Z = 10;
constexpr int STRIP_Z = TITLE_Z - 1;
constexpr int ICON_Z = 10;
constexpr float TITLE_TEXT_SHARE = 0.9f;
constexpr float TITLE_TEXT_X = 0.2f;
constexpr float CAPTION_SIZE = 35;
/// Below the icon, in its heights.
constexpr float CAPTION_DROP = 0.025f;
constexpr size_t CAPTION_KEPT = 13, CAPTION_LONGEST = 16;
/// In view heights.
constexpr float TAP_LEEWAY = 0.1f;

}  // namespace

KORVO_Store_GridScrollViewLayer* KORVO_Store_GridScrollViewLayer::create(const Rect& rect, Direction direction) {
    return makeAndInit<KORVO_Store_GridScrollViewLayer>(rect, direction);
}

bool KORVO_Store_GridScrollViewLayer::init(const Rect& rect, Direction direction) {
    if (!initWithViewSize(rect.size)) return false;
    setDirection(direction);
    setDelegate(this);
    objectsCol_ = isLandscape() ? 5 : aspectBand() >= 2 ? 3 : 4;
    return true;
}

KORVO_Store_GridScrollViewLayer::Measures KORVO_Store_GridScrollViewLayer::measures() const {
    // With a view 1000 wide, an outer share of 0.05, an inner share of 0.1 and 5 columns: border
    // 50, inner 900, column 180, gap 18, icon 162.
    const float width = getViewSize().width;
    const float border = percBordoEst_ * width;
    const float inner = width - 2 * border;
    const float column = inner / objectsCol_;
    const float gap = percBordoInt_ * column;
    return {border, inner, column, gap, column - gap};
}

void KORVO_Store_GridScrollViewLayer::loadObjects(const KORVO_Store_Config& config, bool isDefaultList) {
    for (const auto& [node, top] : std::exchange(placed_, {})) node->removeFromParent();
    images_.clear();
    // The selected icon may be one of those just removed.
    dropSelection();

    const Measures sizes = measures();
    cursor_ = sizes.border;
    for (const Section& section : config.sections) {
        // Only the first section can go without a header; a later one with an empty title still
        // gets its strip, which parts it from the icons above.
        if (&section != &config.sections.front() || !section.getDataTitle().empty())
            addTitle(section.getDataTitle(), sizes);
        addSection(section, isDefaultList, sizes);
    }

    setContentSize({getViewSize().width, cursor_});
    // Loading measured from the top.
    for (const auto& [node, top] : placed_) node->setPositionY(cursor_ - top);
    scrollToTop();
}

void KORVO_Store_GridScrollViewLayer::place(Node* node, float top, int z) {
    // The top value is the distance of the node's anchor from the list's top: 150 in a list 2000
    // high becomes y 1850 once loading is done.
    addChild(node, z);
    placed_.emplace_back(node, top);
}

void KORVO_Store_GridScrollViewLayer::addTitle(const std::string& title, const Measures& sizes) {
    auto* header = KORVO_KidsControlButton2::create(TITLE_PICTURE);
    if (!header) return;
    header->setEffect(enumPressEffect::None);
    scaleToHeight(header, percSectionTitle_ * getViewSize().height);
    header->setAnchorPoint({0, 0.5f});
    const float height = header->getBoundingBox().size.height;
    header->setPositionX(sizes.border);
    place(header, cursor_ + height / 2, TITLE_Z);
    images_.push_back(header);

    // The same picture again, stretched over the whole inner width behind the header, which keeps
    // its own proportions.
    auto* strip = NineSlice::create(TITLE_PICTURE);
    strip->setAnchorPoint({0, 0.5f});
    strip->setScale(header->getScale());
    strip->setContentSize({sizes.inner / header->getScale(), header->getContentSize().height});
    strip->setPositionX(sizes.border);
    place(strip, cursor_ + height / 2, STRIP_Z);

    // Section titles of the packaged list are keys of the string tables; a downloaded one is shown as it is.
    const Size box = header->getContentSize();
    auto* label =
        KORVO_LabelTTF::create(KORVO_LocalizedString(title), FONT_TREBUCHET, TITLE_TEXT_SHARE * box.height, true);
    label->setColor(BLACK);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition({TITLE_TEXT_X * box.width, box.height / 2 + label->verticalOffset});
    // A long title is made smaller, never cut.
    const float room = sizes.inner / header->getScale() - label->getPositionX() - TITLE_TEXT_X * box.width / 2;
    if (label->getContentSize().width > room) scaleToWidth(label, room);
    header->addChild(label);

    cursor_ += sizes.border + height;
}

void KORVO_Store_GridScrollViewLayer::addSection(const Section& section, bool isDefaultList, const Measures& sizes) {
    int column = 0;
    float rowHeight = 0;
    for (const Icon& icon : section.icons) {
        KORVO_KidsControlButton2* button = addIcon(icon, isDefaultList, sizes, column);
        // An icon that could not be made takes no column, so the next one closes up.
        if (!button) continue;
        rowHeight = button->getBoundingBox().size.height;
        if (++column == objectsCol_) {
            cursor_ += sizes.gap + rowHeight;
            column = 0;
        }
    }
    // Counts a last row that is not full: 7 icons in 5 columns leave 2 here, while 10 leave none
    // and add no empty row.
    if (column > 0) cursor_ += sizes.gap + rowHeight;
}

KORVO_KidsControlButton2* KORVO_Store_GridScrollViewLayer::addIcon(const Icon& icon, bool isDefaultList,
                                                                   const Measures& sizes, int column) {
    KORVO_KidsControlButton2* button = storeButtons::make(icon, isDefaultList);
    if (!button) return nullptr;
    button->setSelectorPressed(this, &ItemList::pressedButton, true);
    // Scaled before it is placed, as the height of its box sets its centre.
    scaleToWidth(button, sizes.iconWidth);
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPositionX(sizes.border + sizes.column * (column + 0.5f));
    place(button, cursor_ + button->getBoundingBox().size.height / 2, ICON_Z);
    images_.push_back(button);

    const Size box = button->getContentSize();
    const std::string title = storeButtons::shortened(icon.getDataTitle(), CAPTION_KEPT, CAPTION_LONGEST);
    auto* caption = KORVO_LabelTTF::create(title, FONT_TREBUCHET, CAPTION_SIZE, true);
    caption->setColor(BLACK);
    caption->setAnchorPoint({0.5f, 1});
    caption->setPosition({box.width / 2, -CAPTION_DROP * box.height});
    button->addChild(caption);
    // The caption scales with the button, so the gap is divided by the scale: a box of 324 at 0.5
    // with a gap of 18 gives 360, which is 180 on the view, one full column.
    storeButtons::fitCaption(caption, box.width + sizes.gap / button->getScale());
    return button;
}

bool KORVO_Store_GridScrollViewLayer::onTouchBegan(const Touch& touch) {
    if (touch.id != 0) return false;
    if (!Rect({0, 0}, getViewSize()).contains(convertToNodeSpace(touch.location))) {
        // An icon that has scrolled out of sight still hears presses.
        cancelPress();
        return false;
    }
    if (!ScrollView::onTouchBegan(touch)) return false;
    followTouch(touch);
    return true;
}

void KORVO_Store_GridScrollViewLayer::onTouchMoved(const Touch& touch) {
    if (touch.id != 0) return;
    ScrollView::onTouchMoved(touch);
    lastPoint_ = currentPoint_;
    currentPoint_ = touch.location;
    // Measured from startPoint_ rather than lastPoint_, so a slow drag adds up: in a view 800
    // high, more than 80 up or down ends the press.
    if (std::abs(currentPoint_.y - startPoint_.y) > TAP_LEEWAY * getViewSize().height) cancelPress();
}

void KORVO_Store_GridScrollViewLayer::onTouchEnded(const Touch& touch) {
    if (touch.id != 0) return;
    ScrollView::onTouchEnded(touch);
    dropSelection();
}

void KORVO_Store_GridScrollViewLayer::onTouchCancelled(const Touch& touch) {
    if (touch.id != 0) return;
    ScrollView::onTouchCancelled(touch);
    dropSelection();
}

/// The icon under the finger is let go, so that lifting the finger neither opens its link nor asks the gate.
void KORVO_Store_GridScrollViewLayer::cancelPress() {
    if (!selectedItem_) return;
    // selectedItem_ is still needed for these two calls, so dropSelection() comes last.
    selectedItem_->setIsPressed(false);
    selectedItem_->disablePropagateEvent(this);
    dropSelection();
}
