/*
 * Puts a text entry and two result marks on a paper picture over a dimming veil. `open` and
 * `close` switch visibility and typing together, and the owner reports the result through
 * `setMark`.
 */
#include "KORVO/panels/MailSheet.h"

#include "KORVO/widgets/Layout.h"

namespace {

constexpr Color4 VEIL{74, 53, 72, 140};
constexpr float ENTRY_WIDTH = 0.8f;
constexpr size_t MAX_TYPED = 100;

}  // namespace

bool MailSheet::init(const Look& look, float width, TextEntryDelegate* delegate) {
    Sprite* paper = Sprite::create(look.picture);
    if (!paper) return false;
    scaleToWidth(paper, width);
    setContentSize(paper->getBoundingBox().size);
    setAnchorPoint({0.5f, 0.5f});
    paper->setAnchorPoint({0, 0});
    // Added before the paper so that it lies behind it.
    addVeil();
    addChild(paper);

    entry_ = TextEntry::create({ENTRY_WIDTH * width, look.entryHeight * getContentSize().height}, look.entryPicture);
    if (!entry_) return false;
    entry_->setPlaceholder(look.placeholder);
    entry_->setMaxLength(MAX_TYPED);
    entry_->setDelegate(delegate);
    entry_->setPosition(pointIn(this, look.entryX, 0.5f));
    addChild(entry_);
    okMark_ = addMark("mail_ok.png", look);
    errorMark_ = addMark("mail_error.png", look);

    auto* touches = make<TouchListener>();
    touches->swallows = true;
    touches->onBegan = [this](const Touch& touch) {
        // A hidden sheet lets touches by. An open one swallows those within its own bounds, not
        // those on the veil around it.
        return isOpen() && Rect({0, 0}, getContentSize()).contains(convertToNodeSpace(touch.location));
    };
    dispatcher().add(touches, this);
    // Comes last because it locks the entry, which must exist by then.
    close();
    return true;
}

/// Large enough to dim the whole window, wherever the sheet is placed.
void MailSheet::addVeil() {
    ColorLayer* veil = ColorLayer::create(VEIL);
    veil->setContentSize(stage().windowSize() * 2);
    // In a window of 1000 by 600 the veil is 2000 by 1200 round the sheet's middle, so it covers
    // the window even with that middle in a corner.
    veil->setPosition(pointIn(this, 0.5f, 0.5f) - stage().windowSize().toVec2());
    addChild(veil);
}

Sprite* MailSheet::addMark(const char* picture, const Look& look) {
    Sprite* mark = Sprite::create(picture);
    scaleToWidth(mark, look.markWidth * getContentSize().width);
    mark->setAnchorPoint({1, 0.5f});
    mark->setPosition(pointIn(this, look.markRight, 0.5f));
    addChild(mark);
    return mark;
}

void MailSheet::open() {
    setVisible(true);
    setMark(Mark::None);
    entry_->setText("");
    // Undoes the lock left by `close`, before the keyboard is asked for.
    entry_->setEnabled(true);
    entry_->openKeyboard();
}

void MailSheet::close() {
    setVisible(false);
    lock();
}

void MailSheet::setMark(Mark mark) {
    mark_ = mark;
    okMark_->setVisible(mark == Mark::Ok);
    errorMark_->setVisible(mark == Mark::Error);
}
