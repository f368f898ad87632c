#pragma once

#include <string>

namespace engine {

enum class LanguageType {
    English,
    Chinese,
    French,
    Italian,
    German,
    Spanish,
    Dutch,
    Russian,
    Korean,
    Japanese,
    Hungarian,
    Portuguese,
    Arabic,
};

/// The language that was set, or else the first of the user's locales; English for one that is not listed above.
LanguageType deviceLanguage();

/// The lower-case code of that language, listed or not: "it", "sv".
std::string deviceLanguageCode();

/// Overrides the locale. Case and region are ignored, so "pt-BR" is "pt"; empty text goes back to the locale.
void setLanguageCode(const std::string& code);

/// The Android API level that the game should assume. A desktop counts as a recent phone.
int apiLevel();
void setApiLevel(int level);

}  // namespace engine
