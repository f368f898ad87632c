/*
 * Lays text out whenever its string, font size, dimensions or line spacing is set, then draws it
 * as one textured quad a line. Alignment and shadow are read only when drawing, so setting them
 * needs no new layout. The text is rasterised at draw time, when its scale on screen is known.
 */
#include "engine/scene/Label.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

/// The share of the spare room that lies before the text.
template <class Alignment>
float shareBefore(Alignment alignment) {
    // Relies on the enumerators' order: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float size) {
    auto* label = make<Label>();
    return label->initWithTTF(text, fontFile, size) ? label : nullptr;
}

Label* Label::createWithSystemFont(const std::string& text, float size) {
    auto* label = make<Label>();
    return label->initWithSystemFont(text, size) ? label : nullptr;
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float size) {
    Font* font = Font::load(fontFile);
    return initWithFont(text, font ? font : Font::system(), size);
}

bool Label::initWithSystemFont(const std::string& text, float size) {
    return initWithFont(text, Font::system(), size);
}

bool Label::initWithFont(const std::string& text, Font* font, float size) {
    text_ = text;
    font_ = font;
    fontSize_ = size;
    layOut();
    return font_ != nullptr;
}

void Label::setAlignment(TextHAlign horizontal, TextVAlign vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
}

void Label::enableShadow(Color4 color, Vec2 offset) {
    shadowColor_ = color;
    shadowOffset_ = offset;
}

Size Label::getTextSize() const {
    const float count = std::ssize(layout_.lines());
    // Three lines of 20 with spacing 5 take 3 * 20 + 2 * 5 = 70.
    return {layout_.width(), count == 0 ? 0 : count * layout_.lineHeight() + (count - 1) * lineSpacing_};
}

void Label::layOut() {
    // Values set before there is a font are kept and used by the first layout.
    if (!font_) return;
    layout_ = TextLayout(text_, *font_, fontSize_, dimensions_.width);
    const Size text = getTextSize();
    setContentSize({dimensions_.width > 0 ? dimensions_.width : text.width,
                    dimensions_.height > 0 ? dimensions_.height : text.height});
}

void Label::draw(DrawList& list, const Transform& toWorld) {
    const Color4 color = getDisplayedColor();
    if (color.a == 0 || !list.mayShow(transformed(Rect({0, 0}, getContentSize()), toWorld))) return;
    // The longer axis sets the resolution: stretched 2 by 1 at 2 pixels a point, the text is
    // rasterised at 4.
    const float scale = std::max(glm::length(Vec2(toWorld[0])), glm::length(Vec2(toWorld[1])));
    layout_.rasterise(scale * list.pixelsPerPoint());

    // Drawn first so that the text covers it, and faded by the node's alpha.
    drawLines(list, toWorld * translation(shadowOffset_), shadowColor_ * withAlpha(WHITE, color.a));
    drawLines(list, toWorld, color);
}

void Label::drawLines(DrawList& list, const Transform& toWorld, Color4 color) const {
    if (!layout_.texture()) return;
    const Size box = getContentSize();
    // Y points up: a text 40 high centred in a box of 100 starts at 100 - 30 = 70 and goes down.
    float top = box.height - (box.height - getTextSize().height) * shareBefore(vertical_);
    for (const TextLayout::Line& line : layout_.lines()) {
        const Vec2 corner((box.width - line.width) * shareBefore(horizontal_), top);
        list.addQuad({layout_.texture()}, toWorld, Rect(corner + line.area.origin, line.area.size), line.uv, color);
        top -= layout_.lineHeight() + lineSpacing_;
    }
}

}  // namespace engine
