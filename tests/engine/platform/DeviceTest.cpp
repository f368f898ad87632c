/*
 * Sets LANG for the process and checks the language reported: a code given to setLanguageCode wins
 * over the locale, and a locale such as sv_SE gives English.
 */
#include "engine/platform/Device.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Device, TakesTheLanguageFromTheLocaleUnlessOneIsSet) {
    // A LANGUAGE from the machine running the test could otherwise sway the result.
    unsetenv("LANGUAGE");
    const std::tuple<const char*, const char*, LanguageType> cases[] = {
        {"it_IT.UTF-8", "", LanguageType::Italian},
        {"C.UTF-8", "", LanguageType::English},
        {"sv_SE.UTF-8", "", LanguageType::English},
        {"it_IT.UTF-8", "PT-br", LanguageType::Portuguese},
    };
    for (const auto& [locale, chosen, expected] : cases) {
        setenv("LANG", locale, 1);
        setLanguageCode(chosen);
        EXPECT_EQ(deviceLanguage(), expected) << locale << " " << chosen;
    }
}
