/*
 * Picks the font file and its vertical offset from one half of a record by the device's language,
 * which is asked afresh on each call.
 */
#include "KORVO/widgets/Fonts.h"

using engine::LanguageType;

bool isOriental(LanguageType language) {
    using enum LanguageType;
    return language == Chinese || language == Russian || language == Korean || language == Japanese;
}

bool isArabic(LanguageType language) {
    return language == LanguageType::Arabic;
}

const char* customFont(_csFont font) {
    return isOriental(engine::deviceLanguage()) ? font.fontOriental : font.font;
}

float customVOffset(_csFont font) {
    return isOriental(engine::deviceLanguage()) ? font.vOffsetOriental : font.vOffset;
}
