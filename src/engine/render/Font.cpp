/*
 * Loads fonts through SDL_ttf and measures and draws lines of text with them. Each font is opened
 * twice from the same bytes: one face stays at a fixed size for measuring, while the other is
 * resized at each `render`, so that drawing never disturbs the measures. Measures are given in
 * ems, to be scaled to whatever size is drawn. Loaded fonts are shared through one map and stay
 * valid until `forgetLoaded`, which spares only the system's font.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/LateLibrary.h"

namespace engine {
namespace {

constexpr float MEASURING_SIZE = 128;
// At this density a point is a pixel, so a face of size 128 has 128 pixels to the em.
constexpr unsigned USUAL_DOTS_PER_INCH = 72;
/// Lines of the fonts that the game knows are from 1.2 to 1.3 ems tall.
constexpr float USUAL_LINE_EMS = 1.25f;
constexpr float SHORTEST_LINE_EMS = 0.6f;
constexpr float TALLEST_LINE_EMS = 2.5f;
constexpr float MOST_DOTS_PER_INCH = 72 * 20;

/// The type library, and the font finder with the libraries that they bring, are loaded with the first label.
struct Type {
    decltype(&TTF_Init) init;
    decltype(&TTF_OpenFontRW) openFont;
    decltype(&TTF_CloseFont) closeFont;
    decltype(&TTF_SetFontHinting) setHinting;
    decltype(&TTF_GlyphIsProvided32) hasGlyph;
    decltype(&TTF_GlyphMetrics32) glyphMetrics;
    decltype(&TTF_SizeUTF8) size;
    decltype(&TTF_FontHeight) height;
    decltype(&TTF_FontAscent) ascent;
    decltype(&TTF_SetFontSizeDPI) setSize;
    decltype(&TTF_RenderUTF8_Blended) render;
};

/// Null when the library cannot be loaded. Every font in use was opened through it, so it is there for them.
const Type* type() {
    const auto find = [](LateLibrary& library, Type& type) {
        library.find(type.init, "TTF_Init");
        library.find(type.openFont, "TTF_OpenFontRW");
        library.find(type.closeFont, "TTF_CloseFont");
        library.find(type.setHinting, "TTF_SetFontHinting");
        library.find(type.hasGlyph, "TTF_GlyphIsProvided32");
        library.find(type.glyphMetrics, "TTF_GlyphMetrics32");
        library.find(type.size, "TTF_SizeUTF8");
        library.find(type.height, "TTF_FontHeight");
        library.find(type.ascent, "TTF_FontAscent");
        library.find(type.setSize, "TTF_SetFontSizeDPI");
        library.find(type.render, "TTF_RenderUTF8_Blended");
    };
    const auto start = [](const Type& type) { return type.init() == 0; };
    return lateCalls<Type>("libSDL2_ttf-2.0.so.0", "text", find, start);
}

struct FontFinder {
    decltype(&FcNameParse) parse;
    decltype(&FcConfigSubstitute) substitute;
    decltype(&FcDefaultSubstitute) substituteDefaults;
    decltype(&FcFontMatch) match;
    decltype(&FcPatternGetString) getString;
    decltype(&FcPatternDestroy) destroy;
    decltype(&FcFini) finish;
};

std::string findSystemFont() {
    const FontFinder* finder =
        lateCalls<FontFinder>("libfontconfig.so.1", "text", [](LateLibrary& library, FontFinder& calls) {
            library.find(calls.parse, "FcNameParse");
            library.find(calls.substitute, "FcConfigSubstitute");
            library.find(calls.substituteDefaults, "FcDefaultSubstitute");
            library.find(calls.match, "FcFontMatch");
            library.find(calls.getString, "FcPatternGetString");
            library.find(calls.destroy, "FcPatternDestroy");
            library.find(calls.finish, "FcFini");
        });
    if (!finder) return "the system font";
    // These names are bound by position and have to follow the order of the members in
    // `FontFinder`.
    const auto& [parse, substitute, substituteDefaults, match, getString, destroy, finish] = *finder;

    // The hyphen is escaped because a plain one would start the size in a fontconfig name.
    FcPattern* wanted = parse(reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei,sans\\-serif"));
    // Fontconfig expects both substitutions before a match: the first applies the user's
    // configuration, the second fills in what is still unset.
    substitute(nullptr, wanted, FcMatchPattern);
    substituteDefaults(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* best = match(nullptr, wanted, &result);
    FcChar8* file = nullptr;
    const bool found = best && getString(best, FC_FILE, 0, &file) == FcResultMatch;
    // The string belongs to `best`, so it is copied before the pattern is destroyed.
    const std::string path = found ? reinterpret_cast<const char*>(file) : "the system font";
    if (best) destroy(best);
    destroy(wanted);
    finish();
    return path;
}

TTF_Font* openFace(const std::string& bytes) {
    // SDL_ttf reads glyphs from these bytes as they are needed, so they must live as long as the
    // face. The 1 hands it the stream to close.
    TTF_Font* face = type()->openFont(SDL_RWFromConstMem(bytes.data(), std::ssize(bytes)), 1, MEASURING_SIZE);
    // Hinting would fit glyphs to the pixels of one size, and widths measured at 128 would not
    // hold at others.
    if (face) type()->setHinting(face, TTF_HINTING_NONE);
    return face;
}

/// Each file once, with null for one that did not load.
std::map<std::string, Font*>& loadedFonts() {
    // Never destroyed, so that it is still there for code that runs while the program exits.
    static auto& fonts = *new std::map<std::string, Font*>;
    return fonts;
}

}  // namespace

Font* Font::load(const std::string& file) {
    std::map<std::string, Font*>& fonts = loadedFonts();
    // A null entry counts as found, so a file that failed is neither read nor logged again.
    if (const auto found = fonts.find(file); found != fonts.end()) return found->second;

    std::optional<std::string> bytes = type() ? files::read(file) : std::nullopt;
    auto* font = bytes ? new Font(file, std::move(*bytes)) : nullptr;
    if (font && !font->open()) {
        delete font;
        font = nullptr;
    }
    if (!font) log::missingAsset(file);
    return fonts[file] = font;
}

/// Kept for as long as the program runs.
bool Font::open() {
    forMeasuring_ = openFace(bytes_);
    forDrawing_ = forMeasuring_ ? openFace(bytes_) : nullptr;
    if (!forDrawing_) {
        if (forMeasuring_) type()->closeFont(forMeasuring_);
        return false;
    }
    // A line height far out of range is taken as a wrong scale, and the density makes up for it.
    // At 5 ems a line, 72 * 1.25 / 5 gives 18 dots an inch; the face then has 32 pixels to the em
    // and its line is 160 high, which is 1.25 times 128. The `max` keeps a height of 0 from
    // dividing by zero.
    const float lineEms = type()->height(forMeasuring_) / MEASURING_SIZE;
    if (lineEms < SHORTEST_LINE_EMS || lineEms > TALLEST_LINE_EMS) {
        const float heldDots = std::round(USUAL_DOTS_PER_INCH * USUAL_LINE_EMS / std::max(lineEms, 1 / MEASURING_SIZE));
        dotsPerInch_ = static_cast<unsigned>(std::clamp(heldDots, 1.0f, MOST_DOTS_PER_INCH));
        // The drawing face needs no such call here, because `render` passes the density each time.
        type()->setSize(forMeasuring_, MEASURING_SIZE, dotsPerInch_, dotsPerInch_);
    }
    return true;
}

void Font::forgetLoaded() {
    // Asked for before the loop, since it may itself add to the map. This font has to stay because
    // `system` holds its pointer for good. All other pointers from `load` are dead afterwards, and
    // files that failed may be tried again.
    const Font* kept = system();
    std::erase_if(loadedFonts(), [kept](const auto& entry) {
        Font* font = entry.second;
        if (font && font == kept) return false;
        if (font) {
            type()->closeFont(font->forMeasuring_);
            type()->closeFont(font->forDrawing_);
        }
        delete font;
        return true;
    });
}

Font* Font::system() {
    static Font* const font = load(findSystemFont());
    return font;
}

bool Font::covers(std::u32string_view text) const {
    // Spaces and control characters need no glyph, so they never count against a font.
    return std::ranges::all_of(text, [&](char32_t c) { return c <= U' ' || draws(c); });
}

bool Font::draws(char32_t character) const {
    if (isBroken_ || !type()->hasGlyph(forMeasuring_, character)) return false;
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
    if (type()->glyphMetrics(forMeasuring_, character, &left, &right, &bottom, &top, &advance) == 0) return true;
    // A glyph that is listed but has no metrics condemns the whole font: from here on it draws
    // nothing, and the log hears of it once.
    isBroken_ = true;
    log::missingAsset(name_, "its glyphs cannot be drawn");
    return false;
}

float Font::width(const std::string& line) const {
    int pixels = 0;
    type()->size(forMeasuring_, line.c_str(), &pixels, nullptr);
    return pixels / MEASURING_SIZE;
}

float Font::lineHeight() const {
    return type()->height(forMeasuring_) / MEASURING_SIZE;
}

float Font::ascent() const {
    return type()->ascent(forMeasuring_) / MEASURING_SIZE;
}

Font::Raster Font::render(const std::string& line, int pixelsPerEm) const {
    type()->setSize(forDrawing_, pixelsPerEm, dotsPerInch_, dotsPerInch_);
    SDL_Surface* glyphs = type()->render(forDrawing_, line.c_str(), {255, 255, 255, 255});
    // SDL_ttf gives no surface for a line without width, such as an empty one, so callers must
    // expect an empty raster.
    if (!glyphs) return {};
    // The ascent is read after the size was set, so it is in pixels of this raster.
    Raster raster{Image(glyphs->w, glyphs->h), type()->ascent(forDrawing_)};
    // The surface has its own channel order and may pad its rows; the image takes RGBA with rows
    // of exactly four bytes a pixel.
    SDL_ConvertPixels(glyphs->w, glyphs->h, glyphs->format->format, glyphs->pixels, glyphs->pitch,
                      SDL_PIXELFORMAT_RGBA32, raster.image.bytes(), glyphs->w * 4);
    SDL_FreeSurface(glyphs);
    return raster;
}

}  // namespace engine
