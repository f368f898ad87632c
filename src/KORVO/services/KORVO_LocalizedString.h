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

/// The entries of a string table, `"key" = "value";` on each line. A line that holds a comment mark anywhere, even in
/// a link, is skipped, and the first line with a key wins.
std::map<std::string, std::string> parseStringTable(const std::string& text);

/// "base_it.extension", or the English name when no such file is packaged. The extension may be empty.
std::string addLocalizedSuffix(const std::string& base, const std::string& extension);
std::string addLocalizedAudioSuffix(const std::string& base, const std::string& extension);

std::string currentAudioLanguage();
void setCurrentAudioLanguage(const std::string& code);
