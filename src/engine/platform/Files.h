#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Packaged assets and the player's data folder. Safe from any thread once the folders are set.
namespace engine::files {

const std::string& programDirectory();

/// Where the packaged files are: "assets" beside the program.
const std::string& assetDirectory();

/// Creates the folder when it is missing, and removes the temporary files of writes that were cut off. False when it
/// cannot be made, read or written to. A folder that stops taking writes later only makes each write fail and log.
bool setWritableDirectory(const std::string& path);
/// Absolute, and ends with a slash, like the folders above. Downloads are cached there too.
const std::string& writableDirectory();
/// The system's place for this user's data of the named program; empty when there is none.
std::string userDataDirectory(const std::string& program);

/// Files of this folder stand in for the packaged ones of the same names: a tool can try a damaged or different asset
/// without touching the package. An empty path, the start, turns that off.
void setAssetOverlay(const std::string& folder);

/// An absolute path as it stands; any other name within the overlay, when it is there, or the packaged files.
std::string fullPath(const std::string& name);

/// These look their argument up with `fullPath`.
bool exists(const std::string& name);
std::optional<std::string> read(const std::string& name);

/// Replaces the file in one step, so that a kill leaves the old content or the new. A failure is logged.
bool write(const std::string& path, std::string_view content);
/// True when a file was removed.
bool remove(const std::string& path);

}  // namespace engine::files
