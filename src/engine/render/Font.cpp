#include "engine/render/Font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr float MEASURING_SIZE = 128;

std::string findSystemFont() {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei,sans\\-serif"));
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcChar8* file = nullptr;
    const bool found = match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
    const std::string path = found ? reinterpret_cast<const char*>(file) : "the system font";
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(wanted);
    FcFini();
    return path;
}

TTF_Font* open(const std::string& file) {
    if (!TTF_WasInit()) TTF_Init();
    TTF_Font* face = TTF_OpenFont(files::fullPath(file).c_str(), MEASURING_SIZE);
    if (face) TTF_SetFontHinting(face, TTF_HINTING_NONE);
    return face;
}

}  // namespace

Font* Font::load(const std::string& file) {
    static auto& fonts = *new std::map<std::string, Font*>;
    if (const auto found = fonts.find(file); found != fonts.end()) return found->second;

    TTF_Font* forMeasuring = open(file);
    TTF_Font* forDrawing = forMeasuring ? open(file) : nullptr;
    if (!forDrawing) log::missingAsset(file);
    return fonts[file] = forDrawing ? new Font(forMeasuring, forDrawing) : nullptr;
}

Font* Font::system() {
    static Font* const font = load(findSystemFont());
    return font;
}

bool Font::covers(std::u32string_view text) const {
    return std::ranges::all_of(text, [&](char32_t c) { return c <= U' ' || TTF_GlyphIsProvided32(forMeasuring_, c); });
}

float Font::width(const std::string& line) const {
    int pixels = 0;
    TTF_SizeUTF8(forMeasuring_, line.c_str(), &pixels, nullptr);
    return pixels / MEASURING_SIZE;
}

float Font::lineHeight() const {
    return TTF_FontHeight(forMeasuring_) / MEASURING_SIZE;
}

float Font::ascent() const {
    return TTF_FontAscent(forMeasuring_) / MEASURING_SIZE;
}

Font::Raster Font::render(const std::string& line, int pixelsPerEm) const {
    TTF_SetFontSize(forDrawing_, pixelsPerEm);
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(forDrawing_, line.c_str(), {255, 255, 255, 255});
    if (!glyphs) return {};
    Raster raster{Image(glyphs->w, glyphs->h), TTF_FontAscent(forDrawing_)};
    SDL_ConvertPixels(glyphs->w, glyphs->h, glyphs->format->format, glyphs->pixels, glyphs->pitch,
                      SDL_PIXELFORMAT_RGBA32, raster.image.bytes(), glyphs->w * 4);
    SDL_FreeSurface(glyphs);
    return raster;
}

}  // namespace engine
