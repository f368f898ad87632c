#include "engine/scene/Action.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
namespace {

/// Every place is aligned as plain `new` would align it.
constexpr std::size_t GRAIN = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t LARGEST_POOLED = 256;
constexpr std::size_t SLAB_BYTES = 64 * 1024;
#ifdef __SANITIZE_ADDRESS__
constexpr bool POOLED = false;  // The address checker then sees every action come and go.
#else
constexpr bool POOLED = true;
#endif

/// Free places of one size, each holding the next; new ones are cut from the current slab.
struct Pool {
    void* free = nullptr;
    std::byte* slab = nullptr;
    std::size_t slabLeft = 0;
};

Pool& poolFor(std::size_t size) {
    static auto& pools = *new std::array<Pool, LARGEST_POOLED / GRAIN>;
    return pools[(size - 1) / GRAIN];
}

/// Slabs last as long as the game.
std::byte* newSlab() {
    static auto& slabs = *new std::vector<std::unique_ptr<std::byte[]>>;
    return slabs.emplace_back(new std::byte[SLAB_BYTES]).get();
}

std::size_t placeSize(std::size_t size) {
    return (size + GRAIN - 1) / GRAIN * GRAIN;
}

}  // namespace

void* Action::operator new(std::size_t size) {
    if (!POOLED || size > LARGEST_POOLED) return ::operator new(size);
    Pool& pool = poolFor(size);
    if (void* place = pool.free) {
        pool.free = *static_cast<void**>(place);
        return place;
    }
    const std::size_t bytes = placeSize(size);
    if (pool.slabLeft < bytes) {
        pool.slab = newSlab();
        pool.slabLeft = SLAB_BYTES;
    }
    void* place = pool.slab;
    pool.slab += bytes;
    pool.slabLeft -= bytes;
    return place;
}

void Action::operator delete(void* memory, std::size_t size) {
    if (!POOLED || size > LARGEST_POOLED) return ::operator delete(memory);
    Pool& pool = poolFor(size);
    *static_cast<void**>(memory) = pool.free;
    pool.free = memory;
}

void Action::start(Node* target) {
    target_ = target;
    elapsed_ = 0;
}

bool Action::step(float seconds) {
    constexpr double ROUNDING = 1e-5;
    advance(seconds);
    const bool ended = elapsed_ + ROUNDING >= duration_;
    update(ended ? 1.0f : static_cast<float>(elapsed_ / duration_));
    return ended;
}

}  // namespace engine
