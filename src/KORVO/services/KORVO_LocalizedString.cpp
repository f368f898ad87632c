/*
 * Finds the text for a key in the device's language. KORVO_LocalizedStringOnline looks first in
 * tables built from a spreadsheet, then in the packaged table, and a key found in neither is
 * returned as it is. The packaged table is parsed at a lookup that finds it empty, while the
 * online tables are built apart and swapped in whole under a lock. File names for texts and audio
 * are chosen by language too, with English as the fallback.
 */
#include "KORVO/services/KORVO_LocalizedString.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/KORVO_OdsReader.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"

using namespace engine;

namespace {

using Table = std::map<std::string, std::string>;
using TablesByLanguage = std::map<std::string, Table>;

/// The trailing blank is part of the stored key.
constexpr char AUDIO_LANGUAGE[] = "AUDIO_LANGUAGE ";

// No lock guards this table, so lookups, which may load it, and clearLocalizedString must stay on
// one thread.
Table packaged;
std::mutex onlineMutex;
TablesByLanguage& online = *new TablesByLanguage;  // Never freed: a worker may refill it while the program quits.

bool holdsCommentMark(const std::string& line) {
    // A mark counts anywhere in the line, even between quotes, so a line whose text holds "//" is
    // skipped and not listed as bad.
    return line.find("/*") != line.npos || line.find("//") != line.npos || line.find("*/") != line.npos;
}

/// Carriage returns too, which a table written on another system ends its lines with.
void skipBlanks(std::string_view& rest) {
    // When blanks are all that is left the search gives npos; min turns that into the full size,
    // as removing more than the view holds is undefined.
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r"), rest.size()));
}

/// Moves past the sign and the blanks round it; false, moving nothing, when the sign is not next.
bool skipSign(std::string_view& rest, char sign) {
    std::string_view after = rest;
    skipBlanks(after);
    if (!after.starts_with(sign)) return false;
    after.remove_prefix(1);
    skipBlanks(after);
    rest = after;
    return true;
}

/// The quoted text at the front, with its escapes undone, moving past it; nothing when it is not quoted to its end.
std::optional<std::string> quoted(std::string_view& rest) {
    if (!rest.starts_with('"')) return std::nullopt;
    std::string text;
    for (size_t at = 1; at < rest.size(); ++at) {
        if (rest[at] == '"') {
            rest.remove_prefix(at + 1);
            return text;
        }
        // A backslash in last place has nothing to escape. It is kept, and the loop then ends
        // without a closing quote, so the result is nothing.
        if (rest[at] != '\\' || at + 1 == rest.size()) {
            text += rest[at];
            continue;
        }
        // Moving at here keeps an escaped quote from ending the text: "a\"b" yields a"b. An
        // unknown escape keeps its backslash, so \t stays two characters.
        const char escaped = rest[++at];
        if (escaped == 'n')
            text += '\n';
        else if (escaped == '"' || escaped == '\\')
            text += escaped;
        else
            text += {'\\', escaped};
    }
    return std::nullopt;
}

std::optional<std::pair<std::string, std::string>> entryOf(std::string_view line) {
    skipBlanks(line);
    std::optional<std::string> key = quoted(line);
    if (!key || !skipSign(line, '=')) return std::nullopt;
    std::optional<std::string> value = quoted(line);
    // Anything but blanks after the semicolon makes the line unusable: "play" = "Jouer"; gives the
    // pair play and Jouer, but with an x at its end it gives nothing.
    if (!value || !skipSign(line, ';') || !line.empty()) return std::nullopt;
    return std::pair{std::move(*key), std::move(*value)};
}

std::set<std::string>& reportedTables() {
    static auto& reported = *new std::set<std::string>;
    return reported;
}

/// Named once for each table.
void reportBadLines(const std::string& name, const std::vector<int>& lines) {
    // clearLocalizedString leaves this set alone, so a table loaded again is not reported again
    // until resetLocalizedStrings.
    if (lines.empty() || !reportedTables().insert(name).second) return;
    const std::string what = lines.size() == 1
                                 ? format("line %d cannot be used", lines[0])
                                 : format("%zu lines cannot be used, the first is line %d", lines.size(), lines[0]);
    log::error("strings", "\"" + name + "\" is damaged: " + what + "; what they say is left out, and their keys show");
}

void loadPackagedTable() {
    const std::string name = addLocalizedSuffix("Localized", "");
    const std::string text = files::read(name).value_or("");
    StringTable table = parseStringTable(text);
    packaged = std::move(table.texts);
    reportBadLines(name, table.badLines);
    if (!text.empty()) return;
    KORVO_Bridge::sharedBridge()->trackError("KORVO_LocalizedString", "Buffer NULL fileName: " + name +
                                                                          " fullPath: " + files::fullPath(name) +
                                                                          " currentLanguage: " + currentLanguage());
}

/// Row 1 names the language of each column, and column 1 holds the keys.
void addTexts(const OdsTable& table, TablesByLanguage& texts) {
    std::map<int, std::string> languages;
    std::string key;
    // The key is carried from column 1 to the cells after it, so cells must come row by row and
    // from left to right.
    for (const OdsCell& cell : table.cells) {
        if (cell.row == 1) {
            const std::string code = toLowerAscii(cell.text);
            // currentLanguage gives plain "pt", so the column has to be stored under that code to
            // be found.
            languages[cell.column] = code == "pt-br" ? "pt" : code;
        } else if (cell.column == 1) {
            key = cell.text;
        } else if (!key.empty() && languages[cell.column] != "zh-hant") {
            // The first text for a language and key wins, across tables too, since they all fill
            // the same map.
            texts[languages[cell.column]].try_emplace(key, cell.text);
        }
    }
}

std::string nameInLanguage(const std::string& base, const std::string& code, const std::string& extension) {
    const std::string suffix = extension.empty() ? "" : "." + extension;
    const std::string name = base + "_" + code + suffix;
    // Base "Intro", code "fr" and extension "mp3" give "Intro_fr.mp3", or "Intro_en.mp3" when the
    // first is missing or empty. The English file is not checked.
    return KORVO_Bridge::sharedBridge()->existBundleFile(name) ? name : base + "_en" + suffix;
}

}  // namespace

std::string currentLanguage() {
    static const std::set<std::string> translated = {"zh", "fr", "it", "de", "es", "ru", "ko", "ja", "pt"};
    const std::string code = deviceLanguageCode();
    return translated.contains(code) ? code : "en";
}

std::string KORVO_LocalizedString(const std::string& key, const std::string&) {
    if (packaged.empty()) loadPackagedTable();
    const auto found = packaged.find(key);
    return found == packaged.end() ? key : found->second;
}

std::string KORVO_LocalizedStringOnline(const std::string& key, const std::string& comment) {
    {
        const std::lock_guard lock(onlineMutex);
        const auto table = online.find(currentLanguage());
        // The text is copied out while the lock is held, so a later swap cannot touch what the
        // caller got.
        if (table != online.end() && table->second.contains(key)) return table->second.at(key);
    }
    // This runs outside the lock, so that loading the packaged file does not hold up a refill.
    return KORVO_LocalizedString(key, comment);
}

void createLocalizedStringOnline(KORVO_OdsReader* reader, const std::vector<std::string>& tableNames) {
    if (reader->GetTablesList().empty()) return;
    TablesByLanguage texts;
    for (const std::string& name : tableNames) {
        // A missing table ends the refill before the swap, and the old texts stay. getCurrentTable
        // takes no name, so it must directly follow the ExistTable call for its table.
        if (!reader->ExistTable(name)) return;
        addTexts(*reader->getCurrentTable(), texts);
    }
    const std::lock_guard lock(onlineMutex);
    // The old tables end up in texts, which is destroyed after the lock is released.
    online.swap(texts);
}

void clearLocalizedString() {
    packaged.clear();
}

void resetLocalizedStrings() {
    clearLocalizedString();
    reportedTables().clear();
    const std::lock_guard lock(onlineMutex);
    online.clear();
}

StringTable parseStringTable(const std::string& text) {
    StringTable table;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before anything is skipped, so that a bad line's number matches the file.
        ++number;
        if (line.find_first_not_of(" \t\r") == line.npos || holdsCommentMark(line)) continue;
        auto entry = entryOf(line);
        // A repeated key keeps its first text, and the later line is listed as bad.
        if (!entry || !table.texts.try_emplace(std::move(entry->first), std::move(entry->second)).second)
            table.badLines.push_back(number);
    }
    return table;
}

std::string addLocalizedSuffix(const std::string& base, const std::string& extension) {
    return nameInLanguage(base, currentLanguage(), extension);
}

std::string addLocalizedAudioSuffix(const std::string& base, const std::string& extension) {
    return nameInLanguage(base, currentAudioLanguage(), extension);
}

std::string currentAudioLanguage() {
    // Audio follows the text language until setCurrentAudioLanguage stores a code. That code is
    // not checked against the translated languages; nameInLanguage falls back to English when it
    // has no file.
    return store().getString(AUDIO_LANGUAGE, currentLanguage());
}

void setCurrentAudioLanguage(const std::string& code) {
    store().setString(AUDIO_LANGUAGE, code);
    store().flush();
}
