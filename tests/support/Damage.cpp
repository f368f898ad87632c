/*
 * Damages bytes in a repeatable way and finds a font's tables, so that a test can aim the damage.
 */
#include "support/Damage.h"

#include <algorithm>
#include <cstdint>
#include <random>

// The generator starts afresh on each call. An `end` beyond the last byte is cut back to it.
void garble(std::string& bytes, size_t start, size_t end) {
    std::minstd_rand noise(1);
    for (size_t i = start; i < std::min(end, bytes.size()); ++i) bytes[i] = static_cast<char>(noise());
}

std::optional<std::pair<size_t, size_t>> fontTable(std::string_view font, std::string_view tag) {
    // Reads big-endian, the byte order of these fonts.
    const auto number = [&](size_t at, size_t length) {
        uint32_t value = 0;
        for (size_t i = 0; i < length && at + i < font.size(); ++i) value = value << 8 | uint8_t(font[at + i]);
        return value;
    };
    for (size_t table = 0; table < number(4, 2); ++table) {
        // Records of 16 bytes follow a header of 12, so the second starts at 28, with its offset
        // at 36 and its length at 40.
        const size_t record = 12 + 16 * table;
        if (font.substr(record, 4) == tag)
            return std::pair<size_t, size_t>(number(record + 8, 4), number(record + 12, 4));
    }
    return std::nullopt;
}
