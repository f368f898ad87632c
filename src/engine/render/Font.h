#pragma once

#include <string>

#include "engine/render/Image.h"

struct _TTF_Font;

namespace engine {

/// A typeface, loaded once and kept. Measures are in ems, so they hold at every size. A font whose lines are far
/// taller or shorter than an em is measured and drawn as if its em were as tall as a usual line, so that no file can
/// blow its text up out of its box.
class Font {
public:
    /// Null when the file does not load; a file is tried once.
    static Font* load(const std::string& file);
    /// Closes every font but the system's, so that each file is read again, as at the start; no text may still use
    /// one. For tests, which damage fonts in one process.
    static void forgetLoaded();
    /// The system's font, which also covers Chinese, Japanese, Korean and Russian. Null when there is none.
    static Font* system();

    /// Whether it can draw every character, blanks aside. A font that has a glyph which will not draw cannot be read:
    /// it is named in one line the first time, and covers nothing from then on.
    bool covers(std::u32string_view text) const;
    float width(const std::string& line) const;
    float lineHeight() const;
    float ascent() const;

    struct Raster {
        /// White, with the glyphs in its alpha; empty for a line that draws nothing.
        Image image;
        /// Pixels from its top to the baseline.
        int ascent = 0;
    };
    Raster render(const std::string& line, int pixelsPerEm) const;

private:
    Font(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}
    bool open();
    bool draws(char32_t character) const;

    const std::string name_;
    /// What both faces read their glyphs from, for as long as they live.
    const std::string bytes_;
    _TTF_Font* forMeasuring_ = nullptr;
    _TTF_Font* forDrawing_ = nullptr;
    /// 72 but for a font whose em is held.
    unsigned dotsPerInch_ = 72;
    mutable bool isBroken_ = false;
};

}  // namespace engine
