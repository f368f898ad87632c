#include "engine/platform/Zip.h"

#include <zip.h>

#include <memory>

namespace engine {

namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Member = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

Archive openArchive(std::string_view bytes) {
    zip_source_t* source = bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!archive) zip_source_free(source);
    return {archive, zip_discard};
}

}  // namespace

bool isZipArchive(std::string_view bytes) {
    return openArchive(bytes) != nullptr;
}

std::optional<std::string> readZipMember(std::string_view archive, const std::string& member, size_t maxBytes) {
    const Archive zip = openArchive(archive);
    const Member file(zip ? zip_fopen(zip.get(), member.c_str(), 0) : nullptr, zip_fclose);
    if (!file) return std::nullopt;

    std::string bytes;
    char piece[16384];
    while (const zip_int64_t count = zip_fread(file.get(), piece, sizeof piece)) {
        if (count < 0 || bytes.size() + count > maxBytes) return std::nullopt;
        bytes.append(piece, count);
    }
    return bytes;
}

}  // namespace engine
