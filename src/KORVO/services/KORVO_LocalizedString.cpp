#include "KORVO/services/KORVO_LocalizedString.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <sstream>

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

Table packaged;
std::mutex onlineMutex;
TablesByLanguage& online = *new TablesByLanguage;  // Never freed: a worker may refill it while the program quits.

std::string trimmedFront(const std::string& text, const char* characters) {
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string trimmedBack(const std::string& text, const char* characters) {
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string trimmed(const std::string& text, const char* characters) {
    return trimmedBack(trimmedFront(text, characters), characters);
}

bool holdsCommentMark(const std::string& line) {
    return line.find("/*") != line.npos || line.find("//") != line.npos || line.find("*/") != line.npos;
}

std::string parseValue(const std::string& text) {
    std::string value = trimmedBack(trimmedBack(trimmedFront(trimmed(text, " \t"), "\""), ";"), "\"");
    for (size_t at = 0; (at = value.find("\\n", at)) != value.npos;) value.replace(at, 2, "\n");
    return value;
}

/// `"key" = "value";`, a comment or nothing: what the tables are written as.
bool isReadable(std::string line) {
    line = trimmed(trimmedBack(line, "\r"), " \t");
    if (line.empty() || holdsCommentMark(line)) return true;
    const size_t keyEnd = line.find('"', 1);
    if (!line.starts_with('"') || keyEnd == line.npos) return false;
    const std::string rest = trimmedFront(line.substr(keyEnd + 1), " \t");
    if (!rest.starts_with('=') || !rest.ends_with(';')) return false;
    const std::string value = trimmed(rest.substr(1, rest.size() - 2), " \t");
    return value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
}

std::set<std::string>& reportedTables() {
    static auto& reported = *new std::set<std::string>;
    return reported;
}

/// Their entries are passed over, so that their keys show as they are; the table is named once.
void reportUnreadableLines(const std::string& name, const std::string& text) {
    std::set<std::string>& reported = reportedTables();
    int count = 0, first = 0, number = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (isReadable(line)) continue;
        if (count++ == 0) first = number;
    }
    if (count == 0 || !reported.insert(name).second) return;
    const std::string what = count == 1 ? format("line %d cannot be read", first)
                                        : format("%d lines cannot be read, the first is line %d", count, first);
    log::error("strings", "\"" + name + "\" is damaged: " + what + "; their texts show their keys");
}

void loadPackagedTable() {
    const std::string name = addLocalizedSuffix("Localized", "");
    const std::string text = files::read(name).value_or("");
    packaged = parseStringTable(text);
    reportUnreadableLines(name, text);
    if (!text.empty()) return;
    KORVO_Bridge::sharedBridge()->trackError("KORVO_LocalizedString", "Buffer NULL fileName: " + name +
                                                                          " fullPath: " + files::fullPath(name) +
                                                                          " currentLanguage: " + currentLanguage());
}

/// Row 1 names the language of each column, and column 1 holds the keys.
void addTexts(const OdsTable& table, TablesByLanguage& texts) {
    std::map<int, std::string> languages;
    std::string key;
    for (const OdsCell& cell : table.cells) {
        if (cell.row == 1) {
            const std::string code = toLowerAscii(cell.text);
            languages[cell.column] = code == "pt-br" ? "pt" : code;
        } else if (cell.column == 1) {
            key = cell.text;
        } else if (!key.empty() && languages[cell.column] != "zh-hant") {
            texts[languages[cell.column]].try_emplace(key, cell.text);
        }
    }
}

std::string nameInLanguage(const std::string& base, const std::string& code, const std::string& extension) {
    const std::string suffix = extension.empty() ? "" : "." + extension;
    const std::string name = base + "_" + code + suffix;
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
        if (table != online.end() && table->second.contains(key)) return table->second.at(key);
    }
    return KORVO_LocalizedString(key, comment);
}

void createLocalizedStringOnline(KORVO_OdsReader* reader, const std::vector<std::string>& tableNames) {
    if (reader->GetTablesList().empty()) return;
    TablesByLanguage texts;
    for (const std::string& name : tableNames) {
        if (!reader->ExistTable(name)) return;
        addTexts(*reader->getCurrentTable(), texts);
    }
    const std::lock_guard lock(onlineMutex);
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

Table parseStringTable(const std::string& text) {
    Table table;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const size_t equals = line.find('=');
        if (holdsCommentMark(line) || equals == line.npos) continue;
        // The character before the sign is dropped unseen: it is a blank, or the key's closing quote.
        const std::string key = equals == 0 ? line : line.substr(0, equals - 1);
        table.try_emplace(trimmed(trimmed(key, " \t"), "\""), parseValue(line.substr(equals + 1)));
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
    return store().getString(AUDIO_LANGUAGE, currentLanguage());
}

void setCurrentAudioLanguage(const std::string& code) {
    store().setString(AUDIO_LANGUAGE, code);
    store().flush();
}
