#include "engine/platform/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"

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

bool writeAndSync(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return fsync(file) == 0;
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

}  // namespace

const std::string& programDirectory() {
    static const auto& path = *new std::string(takeString(SDL_GetBasePath()));
    return path;
}

const std::string& assetDirectory() {
    static const auto& path = *new std::string(programDirectory() + "assets/");
    return path;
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

std::string userDataDirectory(const std::string& program) {
    return takeString(SDL_GetPrefPath("", program.c_str()));
}

void setAssetOverlay(const std::string& folder) {
    overlay() = folder.empty() || folder.ends_with('/') ? folder : folder + "/";
}

std::string fullPath(const std::string& name) {
    if (name.starts_with('/')) return name;
    std::error_code error;
    if (!overlay().empty() && fs::is_regular_file(overlay() + name, error)) return overlay() + name;
    return assetDirectory() + name;
}

bool exists(const std::string& name) {
    std::error_code error;
    return fs::is_regular_file(fullPath(name), error);
}

std::optional<std::string> read(const std::string& name) {
    if (!exists(name)) return std::nullopt;
    std::ifstream file(fullPath(name), std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    std::string content(static_cast<size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

bool write(const std::string& path, std::string_view content) {
    std::string temporary = path + std::string(TEMPORARY_MARK) + "XXXXXX";
    const int file = mkostemp(temporary.data(), O_CLOEXEC);
    bool done = file >= 0 && writeAndSync(file, content);
    if (file >= 0) done = close(file) == 0 && done;
    if (done && rename(temporary.c_str(), path.c_str()) == 0) return true;

    log::error("files", "cannot write " + path + ": " + std::generic_category().message(errno));
    if (file >= 0) unlink(temporary.c_str());
    return false;
}

bool remove(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

}  // namespace engine::files
