/*
 * Checks the texts of the game from both their sources: the Localized_ tables among the assets,
 * parsed by parseStringTable, and the online spreadsheet, read through KORVO_OdsReader. A lookup
 * online falls back to the table, and a lookup in the table to the key itself. The loaded table,
 * the online texts and the language code outlive a single call, so the tests set the language
 * first and call clearLocalizedString when a table has to be loaded again.
 */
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

// Runs the online fill as a download would, from sheet XML in memory. The names are the tables
// that the sheet must have for its texts to be taken.
void fillOnline(const std::vector<SheetTable>& tables, const std::vector<std::string>& names) {
    const std::string xml = sheetXml(tables);
    KORVO_OdsReader reader(xml.data(), xml.size());
    createLocalizedStringOnline(&reader, names);
}

std::vector<std::string> keysOf(const std::string& table) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : parseStringTable(table).texts) keys.push_back(key);
    return keys;
}

}  // namespace

TEST_F(LocalizedStringTest, EveryLanguageHasEveryKeyOnceAndWellFormed) {
    const std::vector<std::string> english = keysOf(files::read("Localized_en").value());
    for (const std::string code : {"en", "it", "fr", "de", "es", "pt", "ru", "ja", "ko", "zh"}) {
        const std::string table = files::read("Localized_" + code).value();
        EXPECT_THAT(keysOf(table), testing::UnorderedElementsAreArray(english)) << code;

        // Counted on the raw lines, because the parser has already left out repeated keys and
        // lines with a comment mark. A key written twice gives one entry more here than there are
        // keys.
        size_t entries = 0;
        std::istringstream lines(table);
        for (std::string line; std::getline(lines, line);) {
            if (line.empty() || line.starts_with("/*") || line.starts_with("//")) continue;
            EXPECT_TRUE(matches("\"*\" = \"?*\";", line)) << code << ": " << line;
            ++entries;
        }
        EXPECT_EQ(entries, english.size()) << code << " repeats a key, or has a text with a comment mark";
        EXPECT_THAT(parseStringTable(table).badLines, testing::IsEmpty()) << code;

        setLanguageCode(code);
        // Without this the table loaded in the round before would go on answering. Each table
        // holds its own code under "codicelingua", which shows that the right one was loaded.
        clearLocalizedString();
        EXPECT_EQ(KORVO_LocalizedString("codicelingua"), code);
    }
}

TEST_F(LocalizedStringTest, FallsBackToEnglishAndThenToTheKeyAndKeepsItsFirstLanguage) {
    setLanguageCode("nl");
    EXPECT_EQ(KORVO_LocalizedString("codicelingua"), "en");
    EXPECT_EQ(KORVO_LocalizedString("no such key", "comment"), "no such key");

    // The table is loaded at the first lookup and stays, so a later change of language leaves the
    // texts and addLocalizedSuffix at "en". The audio suffix follows the new code, until an audio
    // language is set and goes before it.
    setLanguageCode("it");
    EXPECT_EQ(KORVO_LocalizedString("codicelingua"), "en");
    EXPECT_EQ(addLocalizedSuffix("hello", "mp3"), "hello_en.mp3");
    EXPECT_EQ(addLocalizedAudioSuffix("Localized", ""), "Localized_it");
    setCurrentAudioLanguage("fr");
    EXPECT_EQ(addLocalizedAudioSuffix("Localized", ""), "Localized_fr");
}

TEST_F(LocalizedStringTest, BrokenLinesOfATableAreNamedOnceAndTheRestStillReads) {
    std::string table = files::read("Localized_en").value();
    // Overwrites a line up to its newline with as many copies of one character, so the length of
    // the table and the numbers of its lines stay the same.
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
    // The table is parsed twice, but its damage is logged only once. The broken keys read as
    // themselves, since English is also the last table to fall back to.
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
    // These variables go before LANG when a locale is chosen, so one left over from the machine
    // would hide the cases below.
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

namespace {

// Bad and Skipped lines both give no text, but only a Bad one has its number listed in badLines.
enum class Line { Entry, Bad, Skipped };

/// One line of a table, and what it is read as: an entry gives its text for its key, and nothing else is read.
struct TableLine {
    std::string line;
    Line is;
    std::string key = "";
    std::string text = "";
};

// Spaces and tabs count inside the quotes and are ignored around them. The escapes for a newline,
// a quote and a backslash are resolved, and an unknown one such as \t stays as its two characters.
// A comment mark skips the whole line even inside a text, as the "link" line shows. The line with
// a NUL needs its length of 14, or the string would end at that byte.
const TableLine TABLE_LINES[] = {
    {R"("plain" = "Plain";)", Line::Entry, "plain", "Plain"},
    {"\t\"tab\"\t=\t\" two\\nlines \";", Line::Entry, "tab", " two\nlines "},
    {R"("tight"="a=b";)", Line::Entry, "tight", "a=b"},
    {R"("gap" = "value" ;)", Line::Entry, "gap", "value"},
    {"\"return\" = \"r\";\r", Line::Entry, "return", "r"},
    {R"("quote" = "say \"hi\"";)", Line::Entry, "quote", "say \"hi\""},
    {R"("slash" = "back\\slash\\";)", Line::Entry, "slash", "back\\slash\\"},
    {R"("other" = "a\tb";)", Line::Entry, "other", "a\\tb"},
    {R"("esc\"aped" = "key";)", Line::Entry, "esc\"aped", "key"},
    {R"("empty" = "";)", Line::Entry, "empty", ""},
    {R"("no semicolon" = "b")", Line::Bad},
    {R"("unquoted" = b;)", Line::Bad},
    {R"("unquoted key = "b";)", Line::Bad},
    {R"("open" = "b;)", Line::Bad},
    {R"("escaped end" = "b\";)", Line::Bad},
    {R"("quote inside" = "a"b";)", Line::Bad},
    {R"("after" = "b"; x)", Line::Bad},
    {R"("twice" = "b";;)", Line::Bad},
    {R"("no sign" "b";)", Line::Bad},
    {R"("key only")", Line::Bad},
    {"bare=1", Line::Bad},
    {"=odd", Line::Bad},
    {"no sign at all", Line::Bad},
    {std::string("\"nul\" = \"a\0b\";", 14), Line::Entry, "nul", std::string("a\0b", 3)},
    {"/* English */", Line::Skipped},
    {R"("link" = "https://x";)", Line::Skipped},
    {R"("late" = "x"; /* remark */)", Line::Skipped},
    {"", Line::Skipped},
    {" \t\r", Line::Skipped},
};

}  // namespace

TEST(StringTable, TheLinesItNamesAreExactlyThoseItLeavesOut) {
    for (const TableLine& table : TABLE_LINES) {
        SCOPED_TRACE(testing::PrintToString(table.line));
        // The line under test stands second, between two good ones, so a bad line must be reported
        // as 2, counted from one, and must not spoil its neighbours.
        const StringTable read = parseStringTable("\"before\" = \"1\";\n" + table.line + "\n\"after\" = \"2\";\n");
        std::map<std::string, std::string> expected = {{"before", "1"}, {"after", "2"}};
        if (table.is == Line::Entry) expected[table.key] = table.text;
        EXPECT_EQ(read.texts, expected);
        EXPECT_EQ(read.badLines, table.is == Line::Bad ? std::vector{2} : std::vector<int>{});
    }

    const StringTable repeated = parseStringTable("\"a\" = \"first\";\n\"b\" = \"\";\n\"a\" = \"second\";\n\"a\" = b");
    EXPECT_THAT(repeated.texts, testing::UnorderedElementsAre(Pair("a", "first"), Pair("b", "")));
    EXPECT_THAT(repeated.badLines, testing::ElementsAre(3, 4)) << "a repeated key leaves its line out";
    EXPECT_THAT(parseStringTable("").texts, testing::IsEmpty());
}

TEST_F(LocalizedStringTest, OnlineTextsComeFirstAndAreReplacedOnlyByACompleteSheet) {
    setLanguageCode("pt");
    // The language "pt" finds the column "Pt-Br", and "apps" the table "Apps". A row without a key
    // continues the one above, so "sapo" goes to "frog", while "keyless" has no key above it and
    // is dropped. "exit" has no Portuguese cell, so the game's own table answers and not the
    // English "leave". For "duck" the earlier table wins over "second".
    fillOnline(
        {{"Apps", {{"", "EN", "Pt-Br"}, {"duck", "duck", "pato"}, {"exit", "leave"}, {"frog"}, {"", "", "sapo"}}},
         {"FAQ", {{"", "pt"}, {"", "keyless"}, {"duck", "second"}}}},
        {"apps", "FAQ"});
    EXPECT_EQ(KORVO_LocalizedStringOnline("duck"), "pato");
    EXPECT_EQ(KORVO_LocalizedStringOnline("frog"), "sapo");
    EXPECT_EQ(KORVO_LocalizedStringOnline("exit"), KORVO_LocalizedString("exit"));

    const SheetTable other{"Apps", {{"", "pt"}, {"cat", "gato"}}};
    // This sheet lacks "FAQ", and the next call has neither tables nor names, so both leave the
    // earlier texts in place. Once "Apps" alone is asked for, the sheet is complete and replaces
    // everything: "duck" is gone and reads as its key.
    fillOnline({other}, {"Apps", "FAQ"});
    fillOnline({}, {});
    EXPECT_EQ(KORVO_LocalizedStringOnline("duck"), "pato");
    fillOnline({other}, {"Apps"});
    EXPECT_EQ(KORVO_LocalizedStringOnline("duck"), "duck");
}

TEST_F(LocalizedStringTest, ATextOutlivesRefillsByAWorker) {
    // Long enough that common string implementations keep it on the heap, where a text freed too
    // early would show.
    const std::string text(100, 'x');
    const auto refill = [&] { fillOnline({{"T", {{"", "en"}, {"key", text}}}}, {"T"}); };
    refill();
    // Taken before the worker starts and compared after its 300 refills, so a refill must not
    // destroy or change a text already handed out.
    const auto& held = KORVO_LocalizedStringOnline("key");
    std::thread worker([&] {
        for (int i = 0; i < 300; ++i) refill();
    });
    // A lookup during a refill must find the full text, and never a moment without it in which the
    // key would come back.
    for (int i = 0; i < 3000; ++i) EXPECT_EQ(KORVO_LocalizedStringOnline("key"), text);
    worker.join();
    EXPECT_EQ(held, text);
}
