#pragma once

#include "KORVO/Engine.h"
#include "engine/ui/TextEntry.h"

/// The sheet on which an e-mail address is typed, with a mark for the result. It is hidden until it is opened.
class MailSheet : public Node {
public:
    enum class Mark { None, Ok, Error };

    /// Lengths are fractions of the sheet.
    struct Look {
        const char* picture;
        const char* entryPicture;
        float entryX;
        float entryHeight;
        float markRight;
        float markWidth;
        std::string placeholder;
    };

    /// It is placed by its centre. The delegate must outlive it.
    static MailSheet* create(const Look& look, float width, TextEntryDelegate* delegate) {
        return makeAndInit<MailSheet>(look, width, delegate);
    }
    bool init(const Look& look, float width, TextEntryDelegate* delegate);

    bool isOpen() const { return isVisible(); }
    /// Starts empty and without a mark, with the keyboard up.
    void open();
    void close();

    std::string getText() const { return entry_->getText(); }
    bool isLocked() const { return !entry_->isEnabled(); }
    /// Takes no more typing until it is opened again.
    void lock() { entry_->setEnabled(false); }
    Mark getMark() const { return mark_; }
    void setMark(Mark mark);

private:
    void addVeil();
    Sprite* addMark(const char* picture, const Look& look);

    RefPtr<TextEntry> entry_;
    RefPtr<Sprite> okMark_, errorMark_;
    Mark mark_ = Mark::None;
};
