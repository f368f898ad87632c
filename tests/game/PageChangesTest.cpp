#include <malloc.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
/// What the address sanitizer's allocator holds for the program.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <fstream>
#include <iostream>

#include "engine/render/TextureCache.h"
#include "game/common/GameManager.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// After handing freed memory back to the system.
long residentKilobytes() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// What the program has allocated and not yet freed, in the heap that start-up keeps to.
long heapKilobytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
#endif
}

/// The address sanitizer keeps freed memory aside, up to hundreds of megabytes, so that the resident size grows
/// whatever the game does; there, the heap alone tells.
#ifdef __SANITIZE_ADDRESS__
constexpr bool RESIDENT_TELLS = false;
#else
constexpr bool RESIDENT_TELLS = true;
#endif

}  // namespace

using PageChangesTest = GameTest;

// Every page in turn, each for a second. PAGE_CHANGES=300 makes it longer.
TEST_F(PageChangesTest, MemoryStaysFlatWhilePagesChange) {
    constexpr int PAGES = GameManager::WarScene + 1;
    const char* asked = std::getenv("PAGE_CHANGES");
    const int changes = asked ? std::atoi(asked) : 3 * PAGES;
    const auto changePages = [&](int count) {
        for (int change = 0; change < count; ++change) {
            ASSERT_TRUE(game().openPage(change % PAGES));
            player().wait(1);
        }
        textures().removeUnused();
    };
    // The first round loads what every page keeps: its pictures, sounds and texts.
    changePages(PAGES);
    const long heap = heapKilobytes();
    const long resident = residentKilobytes();

    changePages(changes);
    std::cout << changes << " page changes: heap in use " << heap << " -> " << heapKilobytes() << " kB, resident "
              << resident << " -> " << residentKilobytes() << " kB\n";
    // Which pictures are cached when the round ends varies by some megabytes.
    EXPECT_LE(heapKilobytes(), heap + 16 * 1024);
    if (RESIDENT_TELLS) {
        EXPECT_LE(residentKilobytes(), resident + 32 * 1024);
    }
}
