#pragma once

#include "engine/render/TextLayout.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

/// UTF-8 text in the node's colour, anchored at its centre and as sharp as the screen allows at any scale.
/// Text that its font has no glyph for is set in the system font.
class Label : public Node {
public:
    Label() { setAnchorPoint({0.5f, 0.5f}); }

    /// `size` is the font's em in points. A font file that does not load is logged as missing, once, and its text is
    /// set in the system font. Null when that is needed and there is none.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float size);
    static Label* createWithSystemFont(const std::string& text, float size);
    bool initWithTTF(const std::string& text, const std::string& fontFile, float size);
    bool initWithSystemFont(const std::string& text, float size);

    const std::string& getString() const { return text_; }
    void setString(const std::string& text) { change(text_, text); }
    float getFontSize() const { return fontSize_; }
    void setFontSize(float size) { change(fontSize_, size); }
    bool usesSystemFont() const { return layout_.font() == Font::system(); }

    /// Lines wrap at the width. A side of 0 is unbounded, and the content size then follows the text.
    Size getDimensions() const { return dimensions_; }
    void setDimensions(Size dimensions) { change(dimensions_, dimensions); }
    void setAlignment(TextHAlign horizontal, TextVAlign vertical = TextVAlign::Top);
    /// Points added between lines; may be negative.
    void setLineSpacing(float spacing) { change(lineSpacing_, spacing); }
    void enableShadow(Color4 color, Vec2 offset);

    /// The size of the text itself, whatever the dimensions.
    Size getTextSize() const;
    const std::vector<TextLayout::Line>& getLines() const { return layout_.lines(); }

protected:
    void draw(DrawList& list, const Transform& toWorld) override;

private:
    template <class T>
    void change(T& field, const T& value) {
        field = value;
        layOut();
    }

    bool initWithFont(const std::string& text, Font* font, float size);
    void layOut();
    void drawLines(DrawList& list, const Transform& toWorld, Color4 color) const;

    std::string text_;
    Font* font_ = nullptr;
    float fontSize_ = 0;
    float lineSpacing_ = 0;
    Size dimensions_;
    TextHAlign horizontal_ = TextHAlign::Left;
    TextVAlign vertical_ = TextVAlign::Top;
    Color4 shadowColor_;
    Vec2 shadowOffset_{0, 0};
    TextLayout layout_;
};

}  // namespace engine
