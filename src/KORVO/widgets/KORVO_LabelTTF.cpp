/*
 * Chooses between the system font and one of the framework's fonts, and adjusts size, offset and
 * line spacing to the font.
 */
#include "KORVO/widgets/KORVO_LabelTTF.h"

KORVO_LabelTTF* KORVO_LabelTTF::create(const std::string& text, _csFont font, float size, bool shadow, Size dimensions,
                                       TextHAlign horizontal, TextVAlign vertical, bool useSystemFontForArabic) {
    const LanguageType language = deviceLanguage();
    const bool systemFont = isOriental(language) || (useSystemFontForArabic && isArabic(language));

    auto* label = make<KORVO_LabelTTF>();
    // Only `initWithRecord` sets `verticalOffset`, so it stays 0 with the system font.
    if (!(systemFont ? label->initWithSystemFont(text, size) : label->initWithRecord(text, font, size))) return nullptr;
    label->setAlignment(horizontal, vertical);
    label->setDimensions(dimensions);
    if (shadow) label->addDropShadow();
    return label;
}

bool KORVO_LabelTTF::initWithRecord(const std::string& text, _csFont font, float size) {
    const std::string file = font.font;
    // This comes first so that the offset follows the reduced size: 100 becomes 96.
    if (file == FONT_MONTSERRAT_BOLD.font) size *= 0.96f;
    if (!initWithTTF(text, file, size)) return false;

    verticalOffset = size * font.vOffset;
    if (file == "ChalkboardSE.ttf") setLineSpacing(-0.3f * size);
    if (file == "Nexa-Heavy.ttf") setLineSpacing(-0.15f * size);
    return true;
}

// Moves letters by the distance between the two alphabets, so 'c' becomes 'C'. Bytes of accented
// letters in UTF-8 fall outside the range and stay as they are.
void KORVO_LabelTTF::shiftLetters(char fromA, char toA) {
    if (isOriental(deviceLanguage())) return;
    std::string text = getString();
    for (char& letter : text) {
        if (letter >= fromA && letter <= fromA + ('z' - 'a')) letter = static_cast<char>(letter - fromA + toA);
    }
    setString(text);
}
