#include "engine/core/Ref.h"

#include <cassert>
#include <climits>
#include <vector>

namespace engine {
namespace {

std::vector<Ref*>& pool() {
    static auto& objects = *new std::vector<Ref*>;
    return objects;
}

}  // namespace

Ref::~Ref() {
    if (alive_) *alive_ = false;
}

void Ref::release() {
    assert(references_ > 0);
    if (--references_ > 0) return;
    if (alive_) *alive_ = false;
    references_ = INT_MAX / 2;  // A destructor may hold its own object for a moment.
    delete this;
}

void Ref::autorelease() {
    pool().push_back(this);
}

std::shared_ptr<const bool> Ref::lifeSign() const {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

void drainAutoreleasePool() {
    while (!pool().empty()) {
        for (Ref* object : std::exchange(pool(), {})) object->release();
    }
}

}  // namespace engine
