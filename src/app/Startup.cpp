#include "app/Startup.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <future>

#include "KORVO/services/BuildSettings.h"
#include "KORVO/services/KORVO_Crypto.h"
#include "KORVO/services/KORVO_LocalizedString.h"
#include "app/AppDelegate.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/render/TextureCache.h"
#include "host/StandInHost.h"
#include "host/StandInServer.h"

using namespace engine;

namespace {

constexpr const char* GAME_NAME = "Splotchly";
/// The pages are laid out for portrait screens from 3:4 to 9:19.5. A wider screen shows the game at 3:4 between bars at
/// the sides, a narrower one at 9:19.5 between bars above and below.
constexpr float WIDEST_SHAPE = 3.0f / 4, NARROWEST_SHAPE = 9 / 19.5f;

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
/// Each page of memory that the program touches for the first time costs a fault, and a room's pictures and the
/// driver's copies of them are tens of megabytes. So large blocks come from the heap too, where a picture reuses the
/// pages of those freed before it, and the heap is grown at once by what the start and a room or two fill, backed by
/// large pages where the system has them. Only what is touched is resident.
void prepareHeap() {
#ifdef M_ARENA_MAX
    constexpr size_t START_HEAP = 96 << 20, LARGEST_THRESHOLD = 32 << 20, LARGE_PAGE = 2 << 20;
    constexpr size_t USUAL_TOP_PAD = 128 << 10;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, LARGEST_THRESHOLD);
    mallopt(M_TRIM_THRESHOLD, START_HEAP + 2 * LARGEST_THRESHOLD);  // more than stands free at the top once grown
    mallopt(M_TOP_PAD, START_HEAP);
    // Larger than what the heap has left, so that it grows, and by the pad as well.
    if (void* block = malloc(LARGEST_THRESHOLD - LARGE_PAGE)) {
        const uintptr_t from = (reinterpret_cast<uintptr_t>(block) + LARGE_PAGE - 1) & ~(LARGE_PAGE - 1);
        const uintptr_t to = reinterpret_cast<uintptr_t>(sbrk(0)) & ~(LARGE_PAGE - 1);
        if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
        free(block);
    }
    mallopt(M_TOP_PAD, USUAL_TOP_PAD);
#endif
}

std::string damagedInstallation(const std::string& what) {
    return "the game's files are damaged: " + what + "; install the game again";
}

}  // namespace

bool checkInstallation(std::string& error) {
    std::string indexFault;
    auto index = std::async(std::launch::async, [&] { return PictureIndex::read(indexFault); });
    const std::vector<std::string> damaged = files::damagedPackagedFiles(files::assetDirectory());
    std::optional<PictureIndex> read = index.get();
    if (!damaged.empty()) {
        error = damagedInstallation("\"" + damaged[0] + "\" is missing or has the wrong size" +
                                    (damaged.size() > 1 ? format(", and %zu files in all", damaged.size()) : ""));
        return false;
    }
    if (!read) {
        error = damagedInstallation(std::string("\"") + PictureIndex::FILE + "\" " + indexFault);
        return false;
    }
    textures().useIndex(std::move(*read));
    return true;
}

std::unique_ptr<Runtime> startUp(const Options& options, Audience audience, std::string& error) {
    prepareHeap();
    if (!checkInstallation(error)) return nullptr;
    const std::string folder =
        options.dataDirectory.empty() ? files::userDataDirectory(GAME_NAME) : options.dataDirectory;
    if (!files::setWritableDirectory(folder)) {
        error = "cannot write to the data folder \"" + folder + "\"; choose another with --data-dir";
        return nullptr;
    }
    if (options.host && !startHost(options, audience, error)) return nullptr;
    setLanguageCode(options.language);
    if (!options.language.empty() && currentLanguage() != deviceLanguageCode()) {
        log::info("options", "the game has no language \"" + options.language + "\", and plays in English");
    }
    audio().setSilent(audience == Audience::Tool);

    return Runtime::open(std::make_unique<AppDelegate>(),
                         {GAME_NAME, options.size, audience == Audience::Tool, NARROWEST_SHAPE, WIDEST_SHAPE}, error);
}
