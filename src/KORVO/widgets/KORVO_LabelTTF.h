#pragma once

#include "KORVO/Engine.h"
#include "KORVO/widgets/Fonts.h"
#include "engine/scene/Label.h"

/// A label in one of the framework's fonts, or in the system font where the device's language needs it.
class KORVO_LabelTTF : public Label {
public:
    /// A side of `dimensions` that is 0 is unbounded. Null when the font does not load.
    static KORVO_LabelTTF* create(const std::string& text, _csFont font, float size, bool shadow, Size dimensions = {},
                                  TextHAlign horizontal = TextHAlign::Center, TextVAlign vertical = TextVAlign::Top,
                                  bool useSystemFontForArabic = false);

    /// These change only the letters A to Z, and nothing at all in the languages of `isOriental`.
    void toUpper() { shiftLetters('a', 'A'); }
    void toLower() { shiftLetters('A', 'a'); }

    void addDropShadow() { enableShadow({0, 0, 0, 100}, {-2, -2}); }

    /// Add this to the label's y to centre its letters on a point.
    float verticalOffset = 0;

private:
    bool initWithRecord(const std::string& text, _csFont font, float size);
    void shiftLetters(char fromA, char toA);
};
