#include "engine/platform/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

/// What follows a file's name while it is being written, before six random characters.
constexpr std::string_view TEMPORARY_MARK = ".tmp-";

std::string& writable() {
    static auto& path = *new std::string;
    return path;
}

std::string takeString(char* text) {
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

using WriteCall = std::function<ssize_t(int file, const void* data, size_t size)>;

WriteCall& writeCall() {
    static auto& call = *new WriteCall(::write);
    return call;
}

bool writeAndSync(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = writeCall()(file, content.data(), content.size());
        if (written > 0) {
            content.remove_prefix(written);
        } else if (written == 0) {
            // Nothing taken and no reason given: asking again would never end.
            errno = EIO;
            return false;
        } else if (errno != EINTR) {
            return false;
        }
    }
    return fsync(file) == 0;
}

/// Whether a write to `path` failed for the first time since it last worked, so that a disk that stays full is
/// reported once rather than at every save.
bool isNewFailure(const std::string& path, bool failed) {
    static std::mutex mutex;
    static auto& failing = *new std::set<std::string>;
    const std::lock_guard lock(mutex);
    if (failed) return failing.insert(path).second;
    failing.erase(path);
    return false;
}

struct Listed {
    std::string name;
    uintmax_t size;
};

/// Nothing when the list is missing, is cut short or has a line that it cannot read.
std::optional<std::vector<Listed>> readPackagedList(const std::string& folder) {
    const std::optional<std::string> list = read(folder + PACKAGED_LIST);
    if (!list || !("\n" + *list).ends_with("\nend\n")) return std::nullopt;
    std::vector<Listed> listed;
    std::string_view lines(list->data(), list->size() - 4);
    while (!lines.empty()) {
        const std::string_view line = lines.substr(0, lines.find('\n'));
        lines.remove_prefix(line.size() + 1);
        const size_t space = line.find(' ');
        uintmax_t size = 0;
        const char* sizeEnd = line.data() + std::min(space, line.size());
        if (space == line.npos || std::from_chars(line.data(), sizeEnd, size).ptr != sizeEnd) return std::nullopt;
        listed.push_back({std::string(line.substr(space + 1)), size});
    }
    return listed;
}

/// Looking a file up costs a few microseconds, and several threads share the folder's some thousand files.
constexpr size_t LOOKUP_THREADS = 4;

bool isWhole(int folder, const Listed& file) {
    struct stat status;
    return fstatat(folder, file.name.c_str(), &status, 0) == 0 && S_ISREG(status.st_mode) &&
           uintmax_t(status.st_size) == file.size;
}

/// A write that was cut off, by a kill or a power cut, leaves its temporary file behind.
void removeUnfinishedWrites(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::path> leftovers;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const size_t mark = name.rfind(TEMPORARY_MARK);
        if (mark != name.npos && mark + TEMPORARY_MARK.size() + 6 == name.size() && entry.is_regular_file(error))
            leftovers.push_back(entry.path());
    }
    for (const fs::path& leftover : leftovers) fs::remove(leftover, error);
}

std::string& overlay() {
    static auto& path = *new std::string;
    return path;
}

std::string reasonOf(int error) {
    return error == ENOENT ? "" : std::generic_category().message(error);
}

/// A file opened for reading without waiting: a pipe with no writer would otherwise hold `open` for ever. What was
/// opened is judged by the descriptor, so nothing swapped in after a look at the name can pass.
class OpenFile {
public:
    OpenFile(const std::string& name, std::string& fault)
        : descriptor_(open(fullPath(name).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {
        if (descriptor_ < 0) fault = reasonOf(errno);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    bool isRegular(std::string& fault) {
        if (descriptor_ < 0) return false;
        if (fstat(descriptor_, &status_) != 0) {
            fault = reasonOf(errno);
            return false;
        }
        if (S_ISREG(status_.st_mode)) return true;
        fault = "is not a regular file";
        return false;
    }

    /// Stops after `largest` bytes, whatever the size said, since a file may grow while it is read.
    std::optional<std::string> readAll(size_t largest, std::string& fault) {
        if (uintmax_t(status_.st_size) > largest) {
            fault = format("holds %jd bytes, more than the %zu that may be read", intmax_t(status_.st_size), largest);
            return std::nullopt;
        }
        // One byte more than it should hold shows whether it holds more.
        std::string content(std::min(uintmax_t(status_.st_size), uintmax_t(largest)) + 1, '\0');
        size_t filled = 0;
        while (true) {
            if (filled == content.size()) {
                if (filled > largest) break;
                content.resize(std::min(2 * filled, largest + 1));
            }
            const ssize_t count = ::read(descriptor_, content.data() + filled, content.size() - filled);
            if (count > 0) {
                filled += count;
            } else if (count == 0) {
                content.resize(filled);
                return content;
            } else if (errno != EINTR) {
                fault = reasonOf(errno);
                return std::nullopt;
            }
        }
        fault = format("holds more than the %zu bytes that may be read", largest);
        return std::nullopt;
    }

private:
    int descriptor_;
    struct stat status_ {};
};

}  // namespace

const std::string& programDirectory() {
    static const auto& path = *new std::string(takeString(SDL_GetBasePath()));
    return path;
}

const std::string& assetDirectory() {
    static const auto& path = *new std::string(programDirectory() + "assets/");
    return path;
}

std::vector<std::string> damagedPackagedFiles(const std::string& folder) {
    const std::optional<std::vector<Listed>> listed = readPackagedList(folder);
    if (!listed) return {PACKAGED_LIST};
    // Each name is looked up in the folder alone, not along its whole path.
    const int place = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    std::vector<char> whole(listed->size());
    {
        std::vector<std::jthread> threads;
        for (size_t first = 0; first < LOOKUP_THREADS; ++first) {
            threads.emplace_back([&, first] {
                for (size_t i = first; i < whole.size(); i += LOOKUP_THREADS) whole[i] = isWhole(place, (*listed)[i]);
            });
        }
    }
    if (place >= 0) close(place);
    std::vector<std::string> damaged;
    for (size_t i = 0; i < whole.size(); ++i)
        if (!whole[i]) damaged.push_back((*listed)[i].name);
    return damaged;
}

bool setWritableDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    const fs::path folder = fs::canonical(path, error);
    if (error || !fs::is_directory(folder, error) || access(folder.c_str(), R_OK | W_OK | X_OK) != 0) return false;
    writable() = folder / "";
    removeUnfinishedWrites(folder);
    return true;
}

const std::string& writableDirectory() {
    return writable();
}

void forgetWritableDirectory() {
    writable().clear();
}

std::string userDataDirectory(const std::string& program) {
    return takeString(SDL_GetPrefPath("", program.c_str()));
}

void setAssetOverlay(const std::string& folder) {
    overlay() = folder.empty() || folder.ends_with('/') ? folder : folder + "/";
}

std::string fullPath(const std::string& name) {
    if (name.starts_with('/')) return name;
    std::error_code error;
    if (!overlay().empty() && fs::exists(fs::symlink_status(overlay() + name, error))) return overlay() + name;
    return assetDirectory() + name;
}

bool exists(const std::string& name) {
    std::string fault;
    return OpenFile(name, fault).isRegular(fault);
}

std::optional<std::string> read(const std::string& name, size_t largest) {
    std::string fault;
    return read(name, largest, fault);
}

std::optional<std::string> read(const std::string& name, size_t largest, std::string& fault) {
    fault.clear();
    OpenFile file(name, fault);
    if (!file.isRegular(fault)) return std::nullopt;
    return file.readAll(largest, fault);
}

bool write(const std::string& path, std::string_view content) {
    std::string temporary = path + std::string(TEMPORARY_MARK) + "XXXXXX";
    const int file = mkostemp(temporary.data(), O_CLOEXEC);
    bool done = file >= 0 && writeAndSync(file, content);
    if (file >= 0) done = close(file) == 0 && done;
    done = done && rename(temporary.c_str(), path.c_str()) == 0;
    const int reason = errno;
    if (!done && file >= 0) unlink(temporary.c_str());
    if (isNewFailure(path, !done)) {
        log::error("files", "cannot write " + path + ": " + std::generic_category().message(reason) +
                                "; this is not said again until it can be written");
    }
    return done;
}

void setWriteCall(WriteCall call) {
    writeCall() = call ? std::move(call) : WriteCall(::write);
}

bool remove(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

}  // namespace engine::files
