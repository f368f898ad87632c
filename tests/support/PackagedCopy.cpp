/*
 * Builds a folder of the game's packaged files and damages single files in it, with or without a
 * matching change to the list of sizes. The constructor fills the folder, and the other methods
 * work on that copy.
 */
#include "support/PackagedCopy.h"

#include <filesystem>
#include <sstream>

#include "engine/platform/Files.h"
#include "playtest/Process.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// A copy where a link cannot be made, as across file systems.
void linkOrCopy(const fs::path& from, const fs::path& to) {
    std::error_code notLinked;
    // With an error code given, a failed link is reported instead of thrown, and the copy can take
    // over.
    fs::create_hard_link(from, to, notLinked);
    if (notLinked) fs::copy_file(from, to);
}

}  // namespace

PackagedCopy::PackagedCopy() {
    fs::create_directory(folder());
    for (const fs::directory_entry& entry : fs::directory_iterator(files::assetDirectory()))
        linkOrCopy(entry.path(), folder() + entry.path().filename().string());
}

std::vector<std::string> PackagedCopy::listed() const {
    std::istringstream list(files::read(folder() + files::PACKAGED_LIST).value_or(""));
    std::vector<std::string> names;
    // A line holds a size, a space and a name. Reading stops at `end`, and a name may itself
    // contain spaces, since only the first one divides.
    for (std::string line; std::getline(list, line) && line != "end";) names.push_back(line.substr(line.find(' ') + 1));
    return names;
}

void PackagedCopy::remove(const std::string& name) const {
    fs::remove(folder() + name);
}

void PackagedCopy::cutShort(const std::string& name) const {
    const std::string content = files::read(folder() + name).value_or("");
    // Of 1001 bytes, 500 stay. The list is left alone, so it still gives the old size.
    files::write(folder() + name, std::string_view(content).substr(0, content.size() / 2));
}

void PackagedCopy::replace(const std::string& name, const std::string& content) const {
    std::istringstream list(files::read(folder() + files::PACKAGED_LIST).value_or(""));
    std::string listed;
    for (std::string line; std::getline(list, line);) {
        // A line without a space is compared whole, because `npos` plus one is zero. Lines for
        // other files are kept as they are.
        const bool isThis = line.substr(line.find(' ') + 1) == name;
        listed += (isThis ? std::to_string(content.size()) + " " + name : line) + "\n";
    }
    files::write(folder() + files::PACKAGED_LIST, listed);
    files::write(folder() + name, content);
}

void PackagedCopy::addProgram(const std::string& name) const {
    // Goes beside the assets folder, not into it.
    linkOrCopy(fs::path(ownProgram()).parent_path() / name, place() + "/" + name);
}
