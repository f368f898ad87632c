#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

bool isZipArchive(std::string_view bytes);

/// Unpacks one member of an archive in memory. Gives nothing when the member is absent, damaged, or longer than
/// `maxBytes`, whatever size the archive claims for it.
std::optional<std::string> readZipMember(std::string_view archive, const std::string& member, size_t maxBytes);

}  // namespace engine
