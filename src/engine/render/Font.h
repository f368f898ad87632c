#pragma once

#include <string>

#include "engine/render/Image.h"

struct _TTF_Font;

namespace engine {

/// A typeface, loaded once and kept. Measures are in ems, so they hold at every size.
class Font {
public:
    /// Null when the file does not load; a file is tried once.
    static Font* load(const std::string& file);
    /// Has the files that did not load tried again, as at the start. For tests, which damage them in one process.
    static void forgetFailures();
    /// The system's font, which also covers Chinese, Japanese, Korean and Russian. Null when there is none.
    static Font* system();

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
    Font(_TTF_Font* forMeasuring, _TTF_Font* forDrawing) : forMeasuring_(forMeasuring), forDrawing_(forDrawing) {}

    _TTF_Font* forMeasuring_;
    _TTF_Font* forDrawing_;
};

}  // namespace engine
