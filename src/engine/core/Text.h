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

/// Each run of blanks and line breaks becomes one space, and none is left at the ends: a message for one line of a log.
std::string oneLine(std::string_view text);

}  // namespace engine
