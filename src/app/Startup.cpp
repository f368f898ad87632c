#include "app/Startup.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>

#include "KORVO/services/BuildSettings.h"
#include "KORVO/services/KORVO_Crypto.h"
#include "app/AppDelegate.h"
#include "engine/core/Text.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "host/StandInHost.h"
#include "host/StandInServer.h"

using namespace engine;

namespace {

constexpr const char* GAME_NAME = "Splotchly";

/// The key's data centre becomes part of the host name, and every name under "localhost" is this machine.
void sendNewsletterToStandIn(const std::string& server) {
    buildSettings().newsletterScheme = "http";
    buildSettings().newsletterHost = format("localhost:%d", leadingInteger(server.substr(server.rfind(':') + 1)));
    buildSettings().newsletterListId = "families";
    buildSettings().scrambledNewsletterKey = KORVO_Crypto::encryptDecrypt("pretend-newsletter");
}

bool startHost(const Options& options, Audience audience, std::string& error) {
    const std::optional<std::string> server = options.server.empty() ? startStandInServer() : options.server;
    if (!server) {
        error = "cannot start the stand-in content server";
        return false;
    }
    buildSettings().contentServer = buildSettings().scriptServer = server->ends_with('/') ? *server : *server + '/';
    if (options.server.empty()) sendNewsletterToStandIn(*server);
    return standInHost::start({.opensLinks = audience == Audience::Person, .checksJni = audience == Audience::Tool},
                              error);
}

/// Pictures are decoded on threads of their own, and the C library gives a new thread a heap of its own. The pixels
/// are freed on the main thread, into heaps that are seldom used again, and the resident size grew with every page.
/// With one heap it stays flat; the decoders hardly allocate, so they do not wait for each other.
///
/// On the way to the first picture, the GL driver (starting, and compiling the first shaders) and the game fill some
/// 30 MB of heap with small blocks, and each new page of it cost a fault: some 9,000 of them, a fifth of the time to
/// the first picture. So the heap grows by that much at once, backed by large pages where the system has them. Only
/// what is touched is resident.
void prepareHeap() {
#ifdef M_ARENA_MAX
    // The largest threshold that the library takes is 32 MB, and blocks from that size up are mapped on their own.
    constexpr size_t START_HEAP = 30 << 20, LARGE_PAGE = 2 << 20, SMALLEST_MAPPED = 128 << 10;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);        // so that the block below comes from the heap
    mallopt(M_TRIM_THRESHOLD, 2 * START_HEAP);  // and stays in it when it is freed
    if (void* block = malloc(START_HEAP)) {
        const uintptr_t from = (reinterpret_cast<uintptr_t>(block) + LARGE_PAGE - 1) & ~(LARGE_PAGE - 1);
        const uintptr_t to = (reinterpret_cast<uintptr_t>(block) + START_HEAP) & ~(LARGE_PAGE - 1);
        if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
        free(block);
    }
    mallopt(M_MMAP_THRESHOLD, SMALLEST_MAPPED);  // the library's own default
#endif
}

}  // namespace

std::unique_ptr<Runtime> startUp(const Options& options, Audience audience, std::string& error) {
    prepareHeap();
    const std::string folder =
        options.dataDirectory.empty() ? files::userDataDirectory(GAME_NAME) : options.dataDirectory;
    if (!files::setWritableDirectory(folder)) {
        error = "cannot write to the data folder \"" + folder + "\"; choose another with --data-dir";
        return nullptr;
    }
    if (options.host && !startHost(options, audience, error)) return nullptr;
    setLanguageCode(options.language);
    audio().setSilent(audience == Audience::Tool);

    return Runtime::open(std::make_unique<AppDelegate>(), {GAME_NAME, options.size, audience == Audience::Tool}, error);
}
