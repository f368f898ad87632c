#include "playtest/Damage.h"

namespace damage {

std::string cutShort(std::string bytes) {
    bytes.resize(bytes.size() / 2);
    return bytes;
}

std::string garbled(std::string bytes) {
    // Every byte differs from the one that it replaces.
    for (size_t i = bytes.size() / 3; i < 2 * bytes.size() / 3; ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ (1 | (i * 37 & 0xFF)));
    return bytes;
}

}  // namespace damage
