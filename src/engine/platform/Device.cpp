/*
 * Settles which language and Android API level the rest of the game sees, from two values that the
 * setters replace. A set code wins over the system's locale, and both are cut down by the same
 * helper, so the table is searched with one form of code.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include <map>

#include "engine/core/Text.h"

namespace engine {

namespace {

std::string languageCode;
int assumedApiLevel = 33;

std::string languageOf(const std::string& locale) {
    // "pt-BR" and "pt_BR.UTF-8" both give "pt"; with no separator the whole text stays.
    return toLowerAscii(locale.substr(0, locale.find_first_of("-_.")));
}

std::string localeLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // Copied before the list is freed, since the text belongs to it. A missing list gives empty
    // text, and so "en" below.
    const std::string language = locales && locales->language ? languageOf(locales->language) : "";
    SDL_free(locales);
    return language.size() < 2 ? "en" : language;  // the "C" locale is no language
}

}  // namespace

LanguageType deviceLanguage() {
    using enum LanguageType;
    static const std::map<std::string, LanguageType> languages = {
        {"zh", Chinese}, {"fr", French}, {"it", Italian},  {"de", German},    {"es", Spanish},    {"nl", Dutch},
        {"ru", Russian}, {"ko", Korean}, {"ja", Japanese}, {"hu", Hungarian}, {"pt", Portuguese}, {"ar", Arabic},
    };
    const auto found = languages.find(deviceLanguageCode());
    return found == languages.end() ? English : found->second;
}

std::string deviceLanguageCode() {
    // Asked again each time: the player may change the device's language while the game runs.
    return languageCode.empty() ? localeLanguage() : languageCode;
}

void setLanguageCode(const std::string& code) {
    languageCode = languageOf(code);
}

int apiLevel() {
    return assumedApiLevel;
}

void setApiLevel(int level) {
    assumedApiLevel = level;
}

}  // namespace engine
