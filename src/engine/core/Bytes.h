#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace engine {

/// The whole number that `length` bytes of a file's header give from `at`, the most significant first. Bytes past the
/// end count as none, so a header cut short reads as smaller, never beyond its file.
inline uint32_t bigEndian(std::string_view bytes, size_t at, size_t length) {
    uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), length)) value = value << 8 | uint8_t(byte);
    return value;
}

/// The same, the least significant first.
inline uint32_t littleEndian(std::string_view bytes, size_t at, size_t length) {
    const std::string_view part = bytes.substr(std::min(at, bytes.size()), length);
    uint32_t value = 0;
    for (auto byte = part.rbegin(); byte != part.rend(); ++byte) value = value << 8 | uint8_t(*byte);
    return value;
}

}  // namespace engine
