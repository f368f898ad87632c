/*
 * Converts between UTF-8 and code points, and makes text fit for a log line. Decoding is strict:
 * where `firstCharacter` refuses, `decodeUtf8` puts a replacement and resumes one byte later.
 * `encodedLength` sizes the output and also exposes input that used too many bytes.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

size_t encodedLength(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

// Needs at least one byte.
std::optional<char32_t> firstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading one bits tell the length: 0xE2 starts three bytes, none means ASCII, and a
    // single one marks a continuation byte, which cannot lead.
    const size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || length > text.size()) return std::nullopt;

    // Keeps the lead's value bits: 0xE2 gives 2, and 0x82 0xAC then make it 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // 0xC0 0xAF would decode to 0x2F, which takes one byte, not two, so it is refused.
    if (encodedLength(character) != length || character > 0x10FFFF || isSurrogate) return std::nullopt;
    return character;
}

}  // namespace

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    char* buffer = nullptr;
    const int length = vasprintf(&buffer, pattern, arguments);
    va_end(arguments);
    if (length < 0) return {};
    std::string text(buffer, length);
    std::free(buffer);
    return text;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto character = firstCharacter(text);
        characters += character.value_or(REPLACEMENT);
        text.remove_prefix(character ? encodedLength(*character) : 1);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const size_t length = encodedLength(character);
        // For three bytes the low byte of 0xFF00 >> 3 is 0xE0; the cast drops the rest. ASCII has
        // no marker bits.
        const unsigned lead = length == 1 ? 0 : 0xFF00 >> length;
        text += static_cast<char>(lead | character >> 6 * (length - 1));
        for (size_t left = length - 1; left > 0; --left) {
            text += static_cast<char>(0x80 | (character >> 6 * (left - 1) & 0x3F));
        }
    }
    return text;
}

std::string toLowerAscii(std::string text) {
    for (char& byte : text) {
        // Bytes of longer UTF-8 characters lie outside this range and stay as they are.
        if (byte >= 'A' && byte <= 'Z') byte += 'a' - 'A';
    }
    return text;
}

int leadingInteger(const std::string& text) {
    // Clamped before narrowing, so 3000000000 gives 2147483647 instead of wrapping.
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

std::string excerpt(std::string_view text, size_t longest) {
    size_t cut = text.size();
    if (cut > longest) {
        // Steps back while the first byte left out is a continuation byte, so a cut inside a
        // two-byte character drops it whole.
        cut = longest;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    }
    std::string shown;
    for (const char c : text.substr(0, cut)) {
        // Where char is signed, bytes from 0x80 up would otherwise compare as below 0x20 and be
        // escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            shown += "\\\\";
        } else if (byte < 0x20 || byte == 0x7F) {
            shown += format("\\x%02x", byte);
        } else {
            shown += c;
        }
    }
    return cut < text.size() ? shown + "..." : shown;
}

std::string oneLine(std::string_view text) {
    std::string line;
    for (const char c : text) {
        const bool isBlank = c == '\n' || c == '\r' || c == '\t' || c == ' ';
        // Skips leading blanks and all but the first of a run, so at most one space is left to
        // remove at the end.
        if (isBlank && (line.empty() || line.back() == ' ')) continue;
        line += isBlank ? ' ' : c;
    }
    if (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

}  // namespace engine
