#pragma once

#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace engine {

/// A text broken into lines, and the texture that shows them.
class TextLayout {
public:
    struct Line {
        std::string text;
        float width = 0;
        /// Once rasterised: where its picture lies, from the line's top left, and where that is in the texture.
        Rect area, uv;
    };

    TextLayout() = default;
    /// Breaks at new lines and, when `maxWidth` is not 0, at spaces or else between characters.
    TextLayout(const std::string& text, Font& font, float fontSize, float maxWidth);

    const Font* font() const { return font_; }
    const std::vector<Line>& lines() const { return lines_; }
    float width() const;
    float lineHeight() const { return font_ ? font_->lineHeight() * fontSize_ : 0; }

    /// Makes the texture, unless there is one that is sharp enough at this density.
    void rasterise(float pixelsPerPoint);
    Texture* texture() const { return texture_; }

private:
    float measure(std::u32string_view text) const;
    size_t lengthOfFirstLine(std::u32string_view paragraph, float maxWidth) const;
    void addParagraph(std::u32string_view paragraph, float maxWidth);

    Font* font_ = nullptr;
    float fontSize_ = 0;
    std::vector<Line> lines_;
    RefPtr<Texture> texture_;
    int pixelsPerEm_ = 0;
};

}  // namespace engine
