#pragma once

#include "engine/scene/Label.h"

namespace engine {

class TextEntry;

/// What ended an edit: the return key, or else the back key or a touch outside the box.
enum class EditEnd { Return, Dismissed };

class TextEntryDelegate {
public:
    virtual ~TextEntryDelegate() = default;

    virtual void editBoxEditingDidBegin(TextEntry*) {}
    virtual void editBoxTextChanged(TextEntry*, const std::string& /*text*/) {}
    virtual void editBoxEditingDidEndWithAction(TextEntry*, EditEnd) {}
    /// Follows the end of an edit by the return key.
    virtual void editBoxReturn(TextEntry*) {}
};

/// A box for typing one line, anchored at its centre. A tap starts an edit, during which it takes every key.
/// Hiding, disabling or removing it drops the edit without telling the delegate.
class TextEntry : public Node {
public:
    /// The background is a nine-slice of the picture. Null when that or the system font does not load.
    static TextEntry* create(Size size, const std::string& backgroundFile) {
        return makeAndInit<TextEntry>(size, backgroundFile);
    }
    bool init(Size size, const std::string& backgroundFile);

    /// UTF-8.
    std::string getText() const;
    void setText(const std::string& text);
    /// Shown in grey while there is no text.
    void setPlaceholder(const std::string& text);
    /// Black at first.
    void setTextColor(Color3 color);
    /// In characters; limits what is typed.
    void setMaxLength(size_t length) { maxLength_ = length; }
    /// Not owned: it must outlive the box or be taken away.
    void setDelegate(TextEntryDelegate* delegate) { delegate_ = delegate; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Starts an edit, as a tap does.
    void openKeyboard();
    bool isEditing() const { return keys_->isAttached(); }

    void onEnter() override;
    void onExit() override;

protected:
    void drawWithChildren(DrawList& list, const Transform& toWorld) override;

private:
    void makeListeners();
    bool touched(const Touch& touch);
    void keyPressed(Key key);
    void type(const std::string& typed);
    void edited();
    void endEdit(EditEnd how);
    void dropEdit();
    /// The part of the box that shows text.
    Rect field() const;
    void layOut();

    std::u32string text_;
    std::string placeholder_;
    Color3 textColor_ = BLACK;
    size_t maxLength_ = std::u32string::npos;
    TextEntryDelegate* delegate_ = nullptr;
    bool enabled_ = true;

    RefPtr<Label> label_;
    float caretX_ = 0;
    float secondsSinceKey_ = 0;
    RefPtr<TouchListener> touches_;
    RefPtr<KeyListener> keys_;
};

}  // namespace engine
