#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Packaged assets and the player's data folder. Safe from any thread once the folders are set.
namespace engine::files {

const std::string& programDirectory();

/// Where the packaged files are: "assets" beside the program.
const std::string& assetDirectory();

/// The list that the asset build leaves among the packaged files: a line "SIZE NAME" for each other file, by name, and
/// a last line "end".
inline constexpr char PACKAGED_LIST[] = "files.txt";
/// The packaged files in a folder (absolute, ending with a slash) that are missing or not of their listed size, in the
/// list's order; only the list when it is missing or not whole. Sizes alone are compared, so it takes a millisecond.
std::vector<std::string> damagedPackagedFiles(const std::string& folder);

/// Creates the folder when it is missing, and removes the temporary files of writes that were cut off. False when it
/// cannot be made, read or written to. A folder that stops taking writes later only makes each write fail.
bool setWritableDirectory(const std::string& path);
/// Absolute, and ends with a slash, like the folders above. Downloads are cached there too.
const std::string& writableDirectory();
/// Leaves no data folder chosen, as at the start. For tests, which use many in one process.
void forgetWritableDirectory();
/// The system's place for this user's data of the named program; empty when there is none.
std::string userDataDirectory(const std::string& program);

/// Whatever this folder holds (a file, a folder or a pipe) stands in for the packaged file of the same name: a tool can
/// try a damaged or different asset without touching the package. An empty path, the start, turns that off.
void setAssetOverlay(const std::string& folder);

/// An absolute path as it stands; any other name within the overlay, when it is there, or the packaged files.
std::string fullPath(const std::string& name);

/// What `read` takes unless its caller names another limit: far more than the largest packaged file or download.
inline constexpr size_t LARGEST_READ = 128 << 20;

// These look their argument up with `fullPath`, and never block: a pipe, a device or a folder, even one put in the
// file's place while it is being opened, is refused rather than waited on.
/// A regular file that can be opened for reading.
bool exists(const std::string& name);
/// The whole of a regular file of at most `largest` bytes.
std::optional<std::string> read(const std::string& name, size_t largest = LARGEST_READ);
/// As above, and `fault` says why there is nothing, for a line of the log: empty for a file that is not there.
std::optional<std::string> read(const std::string& name, size_t largest, std::string& fault);

/// Replaces the file in one step, so that a kill leaves the old content or the new. A failure is logged, once until a
/// write of the same file works again.
bool write(const std::string& path, std::string_view content);
/// Replaces the system's call by which `write` hands its bytes over, as `::write` is called; an empty function brings
/// it back. For a test of the answers that a disk seldom gives; not while other threads write.
void setWriteCall(std::function<ssize_t(int file, const void* data, size_t size)> call);
/// True when a file was removed.
bool remove(const std::string& path);

}  // namespace engine::files
