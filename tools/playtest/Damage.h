#pragma once

#include <string>

/// What a disk can do to a file: a write cut short, or a bad sector.
namespace damage {

/// The first half.
std::string cutShort(std::string bytes);
/// The middle third overwritten with other bytes, so that the size stays.
std::string garbled(std::string bytes);

}  // namespace damage
