#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// Overwrites the bytes from `start` to `end` with noise, the same noise every time.
void garble(std::string& bytes, size_t start, size_t end);

/// Where the table of that tag begins in a TrueType or OpenType font, and its length.
std::optional<std::pair<size_t, size_t>> fontTable(std::string_view font, std::string_view tag);
