#pragma once

#include <map>
#include <string>
#include <vector>

class KORVO_OdsReader;

/// The code of the device's language when the game is translated into it, else "en".
std::string currentLanguage();

/// The text for `key` in the packaged table of the current language, or else the key itself. Main thread only.
std::string KORVO_LocalizedString(const std::string& key, const std::string& comment = "");
/// The same, but a text of the downloaded spreadsheet comes first.
std::string KORVO_LocalizedStringOnline(const std::string& key, const std::string& comment = "");

/// Replaces the online texts with those of the named tables, unless one of them is missing. Safe from a worker.
void createLocalizedStringOnline(KORVO_OdsReader* reader, const std::vector<std::string>& tableNames);
/// Makes the next look-up load the packaged table again.
void clearLocalizedString();
/// The same, and forgets the online texts and which tables were named as damaged, as at the start. For tests, which
/// share one process.
void resetLocalizedStrings();

/// What a string table gives: its texts by key, and the lines, counted from 1, that it leaves out.
struct StringTable {
    std::map<std::string, std::string> texts;
    std::vector<int> badLines;
};

/// Each line is blank, a comment or `"key" = "value";`, with blanks allowed between the parts. In a key or a value,
/// `\n` is a line break, `\"` a quote and `\\` a backslash; any other backslash stands as it is. A line that holds a
/// comment mark anywhere, even in a link, is a comment. Any other line is bad, and so is one whose key an earlier line
/// has: what it says is left out.
StringTable parseStringTable(const std::string& text);

/// "base_it.extension", or the English name when no such file is packaged. The extension may be empty.
std::string addLocalizedSuffix(const std::string& base, const std::string& extension);
std::string addLocalizedAudioSuffix(const std::string& base, const std::string& extension);

std::string currentAudioLanguage();
void setCurrentAudioLanguage(const std::string& code);
