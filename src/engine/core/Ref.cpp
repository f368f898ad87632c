/*
 * Ends objects whose count reaches 0 and tells weak pointers through a shared flag. The flag is
 * made at the first request, found by address in a side table, and dropped from it by the
 * destructor.
 */
#include "engine/core/Ref.h"

#include <cassert>
#include <climits>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

std::vector<Ref*>& pool() {
    static auto& objects = *new std::vector<Ref*>;
    return objects;
}

std::unordered_map<const Ref*, std::shared_ptr<bool>>& lifeSigns() {
    static auto& signs = *new std::unordered_map<const Ref*, std::shared_ptr<bool>>;
    return signs;
}

}  // namespace

Ref::~Ref() {
    if (!isWatched_) return;
    // Serves objects destroyed without `release` too, such as those on the stack.
    const auto sign = lifeSigns().find(this);
    *sign->second = false;
    lifeSigns().erase(sign);
}

void Ref::release() {
    assert(references_ > 0);
    if (--references_ > 0) return;
    // Cleared before `delete`, so no weak pointer yields an object whose derived parts are being
    // destroyed.
    if (isWatched_) *lifeSigns().at(this) = false;
    references_ = INT_MAX / 2;  // A destructor may hold its own object for a moment.
    delete this;
}

void Ref::autorelease() {
    pool().push_back(this);
}

std::shared_ptr<const bool> Ref::lifeSign() const {
    std::shared_ptr<bool>& sign = lifeSigns()[this];
    if (!std::exchange(isWatched_, true)) sign = std::make_shared<bool>(true);
    return sign;
}

void drainAutoreleasePool() {
    // A release may autorelease more objects, so batches are taken until none is left.
    while (!pool().empty()) {
        for (Ref* object : std::exchange(pool(), {})) object->release();
    }
}

}  // namespace engine
