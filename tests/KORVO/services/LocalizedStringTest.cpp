#include <thread>

#include "KORVO/services/KORVO_LocalizedString.h"
#include "KORVO/services/KORVO_OdsReader.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "support/Services.h"

using namespace engine;
using testing::Pair;
using LocalizedStringTest = DataFolderTest;

namespace {

void fillOnline(const std::vector<SheetTable>& tables, const std::vector<std::string>& names) {
    const std::string xml = sheetXml(tables);
    KORVO_OdsReader reader(xml.data(), xml.size());
    createLocalizedStringOnline(&reader, names);
}

std::vector<std::string> keysOf(const std::string& table) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : parseStringTable(table)) keys.push_back(key);
    return keys;
}

}  // namespace

TEST_F(LocalizedStringTest, EveryLanguageHasEveryKeyOnceAndWellFormed) {
    const std::vector<std::string> english = keysOf(files::read("Localized_en").value());
    for (const std::string code : {"en", "it", "fr", "de", "es", "pt", "ru", "ja", "ko", "zh"}) {
        const std::string table = files::read("Localized_" + code).value();
        EXPECT_THAT(keysOf(table), testing::UnorderedElementsAreArray(english)) << code;

        size_t entries = 0;
        std::istringstream lines(table);
        for (std::string line; std::getline(lines, line);) {
            if (line.empty() || line.starts_with("/*") || line.starts_with("//")) continue;
            EXPECT_TRUE(matches("\"*\" = \"?*\";", line)) << code << ": " << line;
            ++entries;
        }
        EXPECT_EQ(entries, english.size()) << code << " repeats a key, or has a text with a comment mark";

        setLanguageCode(code);
        clearLocalizedString();
        EXPECT_EQ(KORVO_LocalizedString("codicelingua"), code);
    }
}

TEST_F(LocalizedStringTest, FallsBackToEnglishAndThenToTheKeyAndKeepsItsFirstLanguage) {
    setLanguageCode("nl");
    EXPECT_EQ(KORVO_LocalizedString("codicelingua"), "en");
    EXPECT_EQ(KORVO_LocalizedString("no such key", "comment"), "no such key");

    setLanguageCode("it");
    EXPECT_EQ(KORVO_LocalizedString("codicelingua"), "en");
    EXPECT_EQ(addLocalizedSuffix("hello", "mp3"), "hello_en.mp3");
    EXPECT_EQ(addLocalizedAudioSuffix("Localized", ""), "Localized_it");
    setCurrentAudioLanguage("fr");
    EXPECT_EQ(addLocalizedAudioSuffix("Localized", ""), "Localized_fr");
}

TEST_F(LocalizedStringTest, BrokenLinesOfATableAreNamedOnceAndTheRestStillReads) {
    std::string table = files::read("Localized_en").value();
    const auto breakLine = [&](const std::string& start, char with) {
        const size_t from = table.find(start), to = table.find('\n', from);
        table.replace(from, to - from, to - from, with);
    };
    breakLine("\"exit\"", '\0');
    breakLine("\"titolo_setting\"", '?');
    table.replace(table.find("\"config_musica\" = \""), 18, "\"config_musica\" \"");
    const TemporaryFolder overlay;
    files::write(overlay.path() + "/Localized_en", table);
    files::setAssetOverlay(overlay.path());
    setLanguageCode("en");
    std::vector<std::string> lines;
    log::setSink([&](const std::string& line) { lines.push_back(line); });
    for (int load = 0; load < 2; ++load) {
        clearLocalizedString();
        EXPECT_EQ(KORVO_LocalizedString("config_suoni"), "Sound effects");
        EXPECT_EQ(KORVO_LocalizedString("btn_reset"), "Reset");
        EXPECT_EQ(KORVO_LocalizedString("titolo_setting"), "titolo_setting");
        EXPECT_EQ(KORVO_LocalizedString("exit"), "exit");
    }
    log::setSink({});
    files::setAssetOverlay("");
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("\"Localized_en\" is damaged: 3 lines")));
}

TEST(CurrentLanguage, FollowsTheDeviceAtEveryCall) {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(variable);
    setLanguageCode("");
    const std::pair<const char*, const char*> cases[] = {{"it_IT.UTF-8", "it"}, {"nl_NL.UTF-8", "en"}, {"de_DE", "de"}};
    for (const auto& [locale, code] : cases) {
        setenv("LANG", locale, 1);
        EXPECT_EQ(currentLanguage(), code) << locale;
    }
    setLanguageCode("fr");
    EXPECT_EQ(currentLanguage(), "fr") << "a language that is set comes first";
}

TEST(StringTable, KeepsTheParseRulesThatExistingTablesRelyOn) {
    const auto table = parseStringTable(
        "\t\"plain\" = \" two\\nlines \";\n"
        "\"tight\"=\"a=b\";;\n"
        "\"plain\" = \"second\";\n"
        "\"gap\" = \"value\" ;\n"
        "\"link\" = \"https://x\";\n"
        "\"return\" = \"r\";\r\n"
        "bare=1\n"
        "=odd\n"
        "no sign\n"
        "\"late\" = \"x\"; /* remark */");
    EXPECT_THAT(table, testing::UnorderedElementsAre(Pair("plain", " two\nlines "), Pair("tight", "a=b"),
                                                     Pair("gap", "value\" "), Pair("return", "r\";\r"),
                                                     Pair("bar", "1"), Pair("=odd", "odd")));
}

TEST_F(LocalizedStringTest, OnlineTextsComeFirstAndAreReplacedOnlyByACompleteSheet) {
    setLanguageCode("pt");
    fillOnline(
        {{"Apps", {{"", "EN", "Pt-Br"}, {"duck", "duck", "pato"}, {"exit", "leave"}, {"frog"}, {"", "", "sapo"}}},
         {"FAQ", {{"", "pt"}, {"", "keyless"}, {"duck", "second"}}}},
        {"apps", "FAQ"});
    EXPECT_EQ(KORVO_LocalizedStringOnline("duck"), "pato");
    EXPECT_EQ(KORVO_LocalizedStringOnline("frog"), "sapo");
    EXPECT_EQ(KORVO_LocalizedStringOnline("exit"), KORVO_LocalizedString("exit"));

    const SheetTable other{"Apps", {{"", "pt"}, {"cat", "gato"}}};
    fillOnline({other}, {"Apps", "FAQ"});
    fillOnline({}, {});
    EXPECT_EQ(KORVO_LocalizedStringOnline("duck"), "pato");
    fillOnline({other}, {"Apps"});
    EXPECT_EQ(KORVO_LocalizedStringOnline("duck"), "duck");
}

TEST_F(LocalizedStringTest, ATextOutlivesRefillsByAWorker) {
    const std::string text(100, 'x');
    const auto refill = [&] { fillOnline({{"T", {{"", "en"}, {"key", text}}}}, {"T"}); };
    refill();
    const auto& held = KORVO_LocalizedStringOnline("key");
    std::thread worker([&] {
        for (int i = 0; i < 300; ++i) refill();
    });
    for (int i = 0; i < 3000; ++i) EXPECT_EQ(KORVO_LocalizedStringOnline("key"), text);
    worker.join();
    EXPECT_EQ(held, text);
}
