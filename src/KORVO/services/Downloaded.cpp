#include "KORVO/services/Downloaded.h"

#include <zlib.h>

#include <memory>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"

using namespace engine;

namespace downloaded {
namespace {

/// No download is kept under this name: a picture's name cannot end in ".xml".
constexpr char RECORDS[] = "downloads.xml";

/// Held while a file and its record change, and while they are compared, so that a look never sees a new file with
/// the record of the old one.
std::mutex& guard() {
    static auto& mutex = *new std::mutex;
    return mutex;
}

/// Those of the current data folder. Under the guard.
KeyValueStore& records() {
    static auto& folder = *new std::string;
    static auto& kept = *new std::unique_ptr<KeyValueStore>;
    if (!kept || folder != files::writableDirectory()) {
        folder = files::writableDirectory();
        kept = std::make_unique<KeyValueStore>(folder + RECORDS);
    }
    return *kept;
}

/// "SIZE CHECKSUM".
std::string recordOf(std::string_view content) {
    const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(content.data()), content.size());
    return std::to_string(content.size()) + " " + std::to_string(checksum);
}

std::string differenceFrom(const std::optional<std::string>& noted, size_t size) {
    if (!noted) return "its download never ended";
    const int keptSize = leadingInteger(*noted);
    return std::cmp_equal(keptSize, size) ? "its checksum differs"
                                          : format("%zu bytes where %d were kept", size, keptSize);
}

}  // namespace

bool keep(const std::string& fileName, std::string_view content) {
    const std::lock_guard lock(guard());
    if (!files::write(files::writableDirectory() + fileName, content)) return false;
    records().setString(fileName, recordOf(content));
    records().flush();
    return true;
}

std::optional<std::string> read(const std::string& fileName) {
    const std::string path = files::writableDirectory() + fileName;
    const std::lock_guard lock(guard());
    std::optional<std::string> content = files::read(path);
    if (!content) return std::nullopt;
    const std::optional<std::string> noted = records().text(fileName);
    if (noted == recordOf(*content)) return content;

    log::error("downloads", "\"" + excerpt(fileName) + "\" is not as it was downloaded (" +
                                differenceFrom(noted, content->size()) + "); it is removed, to be fetched again");
    files::remove(path);
    return std::nullopt;
}

bool isIntact(const std::string& fileName) {
    return read(fileName).has_value();
}

}  // namespace downloaded
