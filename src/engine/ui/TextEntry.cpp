/*
 * Keeps the text as whole code points, shows it through one label, and edits it while a key
 * listener is attached. That attachment is what marks an edit: openKeyboard makes it, dropEdit
 * undoes it and isEditing asks for it. Typing and backspace meet in edited, which lays the text
 * out again and tells the delegate. endEdit is dropEdit with word to the delegate, so the silent
 * ways out call dropEdit directly.
 */
#include "engine/ui/TextEntry.h"

#include <cmath>

#include "engine/core/Text.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Dispatcher.h"
#include "engine/ui/NineSlice.h"

namespace engine {
namespace {

// In heights of the box.
constexpr float FONT_SIZE = 0.42f;
// A box 50 high has a font size of 21, 11 clear at either side and a caret of 26.
constexpr float PADDING = 0.22f;
constexpr float CARET_HEIGHT = 0.52f;

constexpr float CARET_WIDTH = 2;
constexpr float BLINK_SECONDS = 1;
constexpr Color3 PLACEHOLDER_GREY{150, 150, 150};
constexpr const char* BLINK_TIMER = "blink";

// Keeps line breaks and tabs out of what is typed into the single line.
bool isControl(char32_t character) {
    return character < U' ' || character == 0x7F;
}

}  // namespace

bool TextEntry::init(Size size, const std::string& backgroundFile) {
    auto* background = NineSlice::create(backgroundFile);
    // Not added as a child: drawWithChildren draws it by hand, to clip it to the field and not the
    // background with it.
    label_ = Label::createWithSystemFont("", FONT_SIZE * size.height);
    if (!background || !label_) return false;

    setAnchorPoint({0.5f, 0.5f});
    setContentSize(size);
    background->setAnchorPoint({0, 0});
    background->setContentSize(size);
    addChild(background, -1);
    label_->setAnchorPoint({0, 0.5f});
    makeListeners();
    layOut();
    return true;
}

void TextEntry::makeListeners() {
    touches_ = make<TouchListener>();
    touches_->swallows = true;
    touches_->onBegan = [this](const Touch& touch) { return touched(touch); };

    keys_ = make<KeyListener>();
    keys_->swallows = true;
    keys_->onText = [this](const std::string& typed) { type(typed); };
    keys_->onPressed = [this](Key key) { keyPressed(key); };
    // On release, because that is when the panel behind would take the key as its own.
    keys_->onReleased = [this](Key key) {
        if (key == Key::Back) endEdit(EditEnd::Dismissed);
    };
}

std::string TextEntry::getText() const {
    return encodeUtf8(text_);
}

// Neither the length limit nor the filter on control characters applies here, and the delegate is
// not told.
void TextEntry::setText(const std::string& text) {
    text_ = decodeUtf8(text);
    layOut();
}

void TextEntry::setPlaceholder(const std::string& text) {
    placeholder_ = text;
    layOut();
}

void TextEntry::setTextColor(Color3 color) {
    textColor_ = color;
    layOut();
}

void TextEntry::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) dropEdit();
}

void TextEntry::onEnter() {
    Node::onEnter();
    dispatcher().add(touches_, this);
}

void TextEntry::onExit() {
    dropEdit();
    Node::onExit();
}

void TextEntry::openKeyboard() {
    if (!enabled_ || isEditing()) return;
    dispatcher().addFixed(keys_, std::numeric_limits<int>::min(), this);
    secondsSinceKey_ = 0;
    // The timer ages the caret's blink and also watches for the box being hidden, which ends the
    // edit at the next step.
    schedule(BLINK_TIMER, 0, [this](float seconds) {
        secondsSinceKey_ += seconds;
        if (!isShown()) dropEdit();
    });
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

bool TextEntry::touched(const Touch& touch) {
    if (!isShown()) return false;
    const bool inside = Rect({0, 0}, getContentSize()).contains(convertToNodeSpace(touch.location));
    if (inside) {
        // Does nothing if an edit is on or the box is disabled, but the touch is taken all the
        // same.
        openKeyboard();
    } else if (isEditing()) {
        endEdit(EditEnd::Dismissed);
        return true;  // The touch that puts the keyboard away presses nothing behind.
    }
    return inside;
}

void TextEntry::keyPressed(Key key) {
    if (key == Key::Enter) {
        endEdit(EditEnd::Return);
    } else if (key == Key::Backspace && !text_.empty()) {
        // Takes one code point, so an accent stored apart from its letter goes alone. On empty
        // text the key does nothing and the delegate hears nothing.
        text_.pop_back();
        edited();
    }
}

void TextEntry::type(const std::string& typed) {
    // Characters are only added here, so a changed size means a changed text, reported once for
    // the whole input. With a limit of 5 and "abc" in the box, "d", a tab and "ef" add just "de".
    const size_t before = text_.size();
    for (const char32_t character : decodeUtf8(typed)) {
        if (text_.size() < maxLength_ && !isControl(character)) text_ += character;
    }
    if (text_.size() != before) edited();
}

void TextEntry::edited() {
    secondsSinceKey_ = 0;
    layOut();
    if (delegate_) delegate_->editBoxTextChanged(this, getText());
}

void TextEntry::endEdit(EditEnd how) {
    // Comes first, so that the delegate finds the edit over and may start another. The second
    // check of delegate_ is needed because the first call may have taken the delegate away.
    dropEdit();
    if (delegate_) delegate_->editBoxEditingDidEndWithAction(this, how);
    if (delegate_ && how == EditEnd::Return) delegate_->editBoxReturn(this);
}

void TextEntry::dropEdit() {
    dispatcher().remove(keys_);
    unschedule(BLINK_TIMER);
}

Rect TextEntry::field() const {
    const Size size = getContentSize();
    const float padding = PADDING * size.height;
    return {padding, 0, size.width - 2 * padding, size.height};
}

void TextEntry::layOut() {
    label_->setString(text_.empty() ? placeholder_ : getText());
    label_->setColor(text_.empty() ? PLACEHOLDER_GREY : textColor_);
    // A long text slides out to the left, so that its end stays in view.
    const float width = text_.empty() ? 0 : label_->getTextSize().width;
    // In a box 200 by 50 the field runs from 11 to 189. Text 100 wide puts the caret at 111 and
    // the label at 11; text 250 wide holds the caret at 187 and moves the label to -63. A
    // placeholder counts as no width, so the caret stands at its start.
    caretX_ = std::min(field().minX() + width, field().maxX() - CARET_WIDTH);
    label_->setPosition(caretX_ - width, field().midY());
}

void TextEntry::drawWithChildren(DrawList& list, const Transform& toWorld) {
    Node::drawWithChildren(list, toWorld);
    list.scissored(transformed(field(), toWorld), [&] {
        label_->visit(list, toWorld);
        // The caret shows for the first half of each second since the last key: at 2.3 it is
        // there, at 2.7 it is not. Each edit restarts the count, so it stays lit during quick
        // typing.
        if (!isEditing() || std::fmod(secondsSinceKey_, BLINK_SECONDS) > BLINK_SECONDS / 2) return;
        const float height = CARET_HEIGHT * getContentSize().height;
        list.addFill(toWorld, {caretX_, field().midY() - height / 2, CARET_WIDTH, height}, withAlpha(textColor_, 255));
    });
}

}  // namespace engine
