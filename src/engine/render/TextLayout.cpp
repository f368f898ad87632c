/*
 * Breaks a text into lines that fit a width, then draws them one below another into a single
 * texture. The constructor does the breaking and measures in points, without a texture;
 * `rasterise` comes later, once the density is known, and draws again when the text is to show
 * much larger. The two meet in `lines_`: the first fills in text and width, the second the area
 * and texture coordinates.
 */
#include "engine/render/TextLayout.h"

#include "engine/core/Text.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Clear pixels around each line's picture, so that linear filtering at its edge does not pick up
// the line above or below.
constexpr int PADDING = 2;
constexpr int MAX_PIXELS_PER_EM = 256;
/// Glyphs are drawn this much larger than they show, so that they stay crisp between pixels and while they grow.
constexpr float OVERSAMPLING = 1.5f;
constexpr std::u32string_view NEVER_STARTS_A_LINE = U"、。，．！？：；）」』ーっゃゅょッャュョ,.!?:;)";

/// Chinese and Japanese, which are written without spaces.
bool isIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Needs an `at` of 1 or more, as it looks at the character before. A space gets the answer of what
// follows the spaces: "a !" may not break at 1, since "!" would start the next line.
bool mayBreakBefore(std::u32string_view text, size_t at) {
    if (NEVER_STARTS_A_LINE.find(text[at]) != std::u32string_view::npos) return false;
    if (text[at] == U' ') return at + 1 == text.size() || mayBreakBefore(text, at + 1);
    return text[at - 1] == U' ' || text[at - 1] == U'-' || isIdeographic(text[at]) || isIdeographic(text[at - 1]);
}

}  // namespace

TextLayout::TextLayout(const std::string& text, Font& font, float fontSize, float maxWidth) : fontSize_(fontSize) {
    const std::u32string characters = decodeUtf8(text);
    // One font serves the whole text: a single character that `font` lacks moves all of it to the
    // system's font, if there is one.
    font_ = font.covers(characters) || !Font::system() ? &font : Font::system();
    for (size_t start = 0; start < characters.size();) {
        const size_t end = std::min(characters.find(U'\n', start), characters.size());
        addParagraph(std::u32string_view(characters).substr(start, end - start), maxWidth);
        start = end + 1;
    }
}

float TextLayout::measure(std::u32string_view text) const {
    return font_->width(encodeUtf8(text)) * fontSize_;
}

void TextLayout::addParagraph(std::u32string_view paragraph, float maxWidth) {
    do {
        const size_t length = maxWidth > 0 ? lengthOfFirstLine(paragraph, maxWidth) : paragraph.size();
        std::u32string_view line = paragraph.substr(0, length);
        paragraph.remove_prefix(length);
        while (paragraph.starts_with(U' ')) paragraph.remove_prefix(1);
        while (!paragraph.empty() && line.ends_with(U' ')) line.remove_suffix(1);
        lines_.push_back({encodeUtf8(line), measure(line)});
    } while (!paragraph.empty());
}

size_t TextLayout::lengthOfFirstLine(std::u32string_view paragraph, float maxWidth) const {
    if (measure(paragraph) <= maxWidth) return paragraph.size();
    // The longest start that fits, of one character at least.
    size_t fitting = 1;
    // Halves the gap between a length that fits and one that does not. Of 10 characters with 6
    // fitting, it tries 5, 7 and 6, and ends at 6.
    for (size_t tooLong = paragraph.size(); tooLong - fitting > 1;) {
        const size_t middle = (fitting + tooLong) / 2;
        (measure(paragraph.substr(0, middle)) <= maxWidth ? fitting : tooLong) = middle;
    }
    for (size_t at = std::min(fitting, paragraph.size() - 1); at > 0; --at) {
        if (mayBreakBefore(paragraph, at)) return at;
    }
    return fitting;
}

float TextLayout::width() const {
    float widest = 0;
    for (const Line& line : lines_) widest = std::max(widest, line.width);
    return widest;
}

void TextLayout::rasterise(float pixelsPerPoint) {
    if (width() <= 0) return;
    const float longestSide = std::max(width(), lines_.size() * lineHeight()) / fontSize_;
    const float finest = std::clamp<float>(renderer().maxTextureSide() / 2 / longestSide, 1, MAX_PIXELS_PER_EM);
    const float shown = fontSize_ * pixelsPerPoint;
    // Size 20 at density 2 shows at 40 pixels an em and is drawn at 60, which serves up to density
    // 3. Comparing with `finest` too keeps text that is already at its cap from being drawn again
    // on each call.
    if (pixelsPerEm_ > 0 && pixelsPerEm_ >= static_cast<int>(std::min(shown, finest))) return;
    pixelsPerEm_ = std::clamp(shown * OVERSAMPLING, 1.0f, finest);

    std::vector<Font::Raster> rasters;
    int sheetWidth = 0, sheetHeight = 0;
    for (const Line& line : lines_) {
        const Image& image = rasters.emplace_back(font_->render(line.text, pixelsPerEm_)).image;
        sheetWidth = std::max(sheetWidth, image.width() + 2 * PADDING);
        sheetHeight += image.height() + 2 * PADDING;
    }

    Image sheet(sheetWidth, sheetHeight);
    const Transform pixelsToUv = scaling(1.0f / Vec2(sheetWidth, sheetHeight));
    const float pointsPerPixel = fontSize_ / pixelsPerEm_;
    int top = PADDING;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const auto& [image, ascent] = rasters[i];
        for (int y = 0; y < image.height(); ++y)
            std::copy_n(&image.at(0, y), image.width(), &sheet.at(PADDING, top + y));
        // Y counts upwards from the line's top, so this is negative. With font size 20, 40 pixels
        // an em, a picture 40 high with an ascent of 30, and a font ascent of 0.9, it is -5 - 18 =
        // -23.
        const float bottom = (ascent - image.height()) * pointsPerPixel - font_->ascent() * fontSize_;
        lines_[i].area = {0, bottom, lines_[i].width, image.height() * pointsPerPixel};
        lines_[i].uv = transformed(Rect(PADDING, top, image.width(), image.height()), pixelsToUv);
        top += image.height() + 2 * PADDING;
    }
    texture_ = Texture::create(std::move(sheet));
}

}  // namespace engine
