#pragma once

#include "engine/platform/Device.h"

/// A font file and how far its text sits above the middle of its line, as a fraction of the font size; then the same
/// for the languages of `isOriental`.
struct _csFont {
    const char* font;
    float vOffset;
    const char* fontOriental;
    float vOffsetOriental;
};

inline constexpr _csFont FONT_TREBUCHET_BOLD{"Trebuchet MS Bold.ttf", 0.05f, "Trebuchet MS Bold.ttf", 0.05f};
inline constexpr _csFont FONT_TREBUCHET{"Trebuchet MS.ttf", 0.05f, "Trebuchet MS.ttf", 0.05f};
inline constexpr _csFont FONT_LUCKIEST{"LuckiestGuy.ttf", -0.1f, "LuckiestGuy.ttf", -0.1f};
inline constexpr _csFont FONT_LUCKIEST_TITLE{"LuckiestGuy.ttf", -0.1f, "Trebuchet MS Bold.ttf", 0.05f};
inline constexpr _csFont FONT_MONTSERRAT_BOLD{"Montserrat-Bold.ttf", 0.05f, "Trebuchet MS Bold.ttf", 0.05f};

/// Chinese, Russian, Korean and Japanese, whose letters the packaged fonts lack.
bool isOriental(engine::LanguageType language);
bool isArabic(engine::LanguageType language);

/// The half of the record that suits the device's language.
const char* customFont(_csFont font);
float customVOffset(_csFont font);
