#pragma once

#include <string>
#include <string_view>

namespace engine {

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// The characters of UTF-8 text; each malformed byte gives U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

/// Only A to Z change.
std::string toLowerAscii(std::string text);

/// The decimal number that `text` begins with, after blanks and a sign; 0 when there is none. A number too large for
/// an int gives the nearest that fits.
int leadingInteger(const std::string& text);

/// Text from a file or a server, as a line of the log quotes it: the first `longest` bytes, cut between two UTF-8
/// characters with "..." where it was cut, and then its backslashes and control characters written as escapes ("\x0a"),
/// so that a damaged file cannot break the line and no escape is ever cut in half. Give it the bytes as they came,
/// once.
std::string excerpt(std::string_view text, size_t longest = 40);

/// Each run of blanks and line breaks becomes one space, and none is left at the ends: a message for one line of a log.
std::string oneLine(std::string_view text);

}  // namespace engine
