// One fuzz target: the reader named by READER, in a data folder of its own that is removed at exit.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Readers.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/Files.h"
#include "engine/scene/Stage.h"

namespace {

std::string& folder() {
    static auto& path = *new std::string;
    return path;
}

}  // namespace

/// The picture decoder keeps a few bytes for good the first time that it meets some kinds of header, which would count
/// as a leak of whichever input came first. It allocates through SDL, where a quick look at the stack ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string name = "/dev/shm/splotchly-fuzz-XXXXXX";
    if (!mkdtemp(name.data()) || !engine::files::setWritableDirectory(name)) std::abort();
    folder() = name;
    std::atexit([] { std::filesystem::remove_all(folder()); });
    engine::log::setSink([](const std::string&) {});
    engine::stage().setWindowSize({768, 1024});
    if (!readers::find(READER)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const readers::Reader* const reader = readers::find(READER);
    reader->read({reinterpret_cast<const char*>(data), size});
    engine::drainAutoreleasePool();
    return 0;
}
