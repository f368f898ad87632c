#include "engine/render/Font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/LateLibrary.h"

namespace engine {
namespace {

constexpr float MEASURING_SIZE = 128;

/// The type library, and the font finder with the libraries that they bring, are loaded with the first label.
struct Type {
    decltype(&TTF_Init) init;
    decltype(&TTF_OpenFont) openFont;
    decltype(&TTF_SetFontHinting) setHinting;
    decltype(&TTF_GlyphIsProvided32) hasGlyph;
    decltype(&TTF_SizeUTF8) size;
    decltype(&TTF_FontHeight) height;
    decltype(&TTF_FontAscent) ascent;
    decltype(&TTF_SetFontSize) setSize;
    decltype(&TTF_RenderUTF8_Blended) render;
};

/// Null when the library cannot be loaded. Every font in use was opened through it, so it is there for them.
const Type* type() {
    const auto find = [](LateLibrary& library, Type& type) {
        library.find(type.init, "TTF_Init");
        library.find(type.openFont, "TTF_OpenFont");
        library.find(type.setHinting, "TTF_SetFontHinting");
        library.find(type.hasGlyph, "TTF_GlyphIsProvided32");
        library.find(type.size, "TTF_SizeUTF8");
        library.find(type.height, "TTF_FontHeight");
        library.find(type.ascent, "TTF_FontAscent");
        library.find(type.setSize, "TTF_SetFontSize");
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
    const auto& [parse, substitute, substituteDefaults, match, getString, destroy, finish] = *finder;

    FcPattern* wanted = parse(reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei,sans\\-serif"));
    substitute(nullptr, wanted, FcMatchPattern);
    substituteDefaults(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* best = match(nullptr, wanted, &result);
    FcChar8* file = nullptr;
    const bool found = best && getString(best, FC_FILE, 0, &file) == FcResultMatch;
    const std::string path = found ? reinterpret_cast<const char*>(file) : "the system font";
    if (best) destroy(best);
    destroy(wanted);
    finish();
    return path;
}

TTF_Font* open(const std::string& file) {
    if (!type()) return nullptr;
    TTF_Font* face = type()->openFont(files::fullPath(file).c_str(), MEASURING_SIZE);
    if (face) type()->setHinting(face, TTF_HINTING_NONE);
    return face;
}

/// Each file once, with null for one that did not load.
std::map<std::string, Font*>& loadedFonts() {
    static auto& fonts = *new std::map<std::string, Font*>;
    return fonts;
}

}  // namespace

Font* Font::load(const std::string& file) {
    std::map<std::string, Font*>& fonts = loadedFonts();
    if (const auto found = fonts.find(file); found != fonts.end()) return found->second;

    TTF_Font* forMeasuring = open(file);
    TTF_Font* forDrawing = forMeasuring ? open(file) : nullptr;
    if (!forDrawing) log::missingAsset(file);
    return fonts[file] = forDrawing ? new Font(forMeasuring, forDrawing) : nullptr;
}

void Font::forgetFailures() {
    std::erase_if(loadedFonts(), [](const auto& entry) { return !entry.second; });
}

Font* Font::system() {
    static Font* const font = load(findSystemFont());
    return font;
}

bool Font::covers(std::u32string_view text) const {
    return std::ranges::all_of(text, [&](char32_t c) { return c <= U' ' || type()->hasGlyph(forMeasuring_, c); });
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
    type()->setSize(forDrawing_, pixelsPerEm);
    SDL_Surface* glyphs = type()->render(forDrawing_, line.c_str(), {255, 255, 255, 255});
    if (!glyphs) return {};
    Raster raster{Image(glyphs->w, glyphs->h), type()->ascent(forDrawing_)};
    SDL_ConvertPixels(glyphs->w, glyphs->h, glyphs->format->format, glyphs->pixels, glyphs->pitch,
                      SDL_PIXELFORMAT_RGBA32, raster.image.bytes(), glyphs->w * 4);
    SDL_FreeSurface(glyphs);
    return raster;
}

}  // namespace engine
