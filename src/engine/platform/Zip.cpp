/*
 * Reads zip archives held in memory through libzip, which is loaded on first use. Each call opens
 * the archive afresh and closes it again, so nothing is kept between calls but the library.
 */
#include "engine/platform/Zip.h"

#include <zip.h>

#include <memory>

#include "engine/platform/LateLibrary.h"

namespace engine {

namespace {

/// Only the spreadsheets of remote content are archives, and the library brings a cryptography library with it, which
/// would delay the first picture: it is loaded with the first archive.
struct Archives {
    decltype(&zip_source_buffer_create) bufferSource;
    decltype(&zip_source_free) freeSource;
    decltype(&zip_open_from_source) open;
    decltype(&zip_discard) discard;
    decltype(&zip_fopen) openMember;
    decltype(&zip_fread) read;
    decltype(&zip_fclose) closeMember;
};

/// Null when the library cannot be loaded.
const Archives* archives() {
    return lateCalls<Archives>("libzip.so.4", "zip", [](LateLibrary& library, Archives& archives) {
        library.find(archives.bufferSource, "zip_source_buffer_create");
        library.find(archives.freeSource, "zip_source_free");
        library.find(archives.open, "zip_open_from_source");
        library.find(archives.discard, "zip_discard");
        library.find(archives.openMember, "zip_fopen");
        library.find(archives.read, "zip_fread");
        library.find(archives.closeMember, "zip_fclose");
    });
}

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Member = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// The archive reads from `bytes` without a copy, so they must outlive it. Once opened, it owns the
// source; when opening fails, the source is still ours to free. Empty input never reaches libzip
// as a source and gives a null archive.
Archive openArchive(const Archives& library, std::string_view bytes) {
    zip_source_t* source = bytes.empty() ? nullptr : library.bufferSource(bytes.data(), bytes.size(), 0, nullptr);
    zip_t* archive = source ? library.open(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!archive) library.freeSource(source);
    return {archive, library.discard};
}

}  // namespace

bool isZipArchive(std::string_view bytes) {
    const Archives* library = archives();
    return library && openArchive(*library, bytes) != nullptr;
}

std::optional<std::string> readZipMember(std::string_view archive, const std::string& member, size_t maxBytes) {
    const Archives* library = archives();
    if (!library) return std::nullopt;
    const Archive zip = openArchive(*library, archive);
    // Declared after `zip`, so that the member is closed before its archive is discarded.
    const Member file(zip ? library->openMember(zip.get(), member.c_str(), 0) : nullptr, library->closeMember);
    if (!file) return std::nullopt;

    std::string bytes;
    char piece[16384];
    while (const zip_int64_t count = library->read(file.get(), piece, sizeof piece)) {
        // A negative count means a read error. The limit is checked against the bytes really
        // unpacked, before they are added: with a `maxBytes` of 20000, a first piece of 16384
        // passes and a second full one ends the call with nothing.
        if (count < 0 || bytes.size() + count > maxBytes) return std::nullopt;
        bytes.append(piece, count);
    }
    return bytes;
}

}  // namespace engine
