/*
 * Delivers a named event in two stages: matching entries are gathered under the lock, then called
 * with it released, so a callback may add, remove or post. The gathered pointers are weak, which
 * is how an entry erased during a post falls silent.
 */
#include "engine/core/NotificationCenter.h"

#include <algorithm>

namespace engine {

void NotificationCenter::addObserver(Ref* observer, const std::string& name, Selector selector) {
    const std::lock_guard lock(mutex_);
    // Until this sweep, the entry of a gone observer stays in the list and is merely skipped by
    // posts.
    std::erase_if(entries_, [](auto& entry) { return !entry->observer; });
    const auto isSame = [&](auto& entry) { return entry->observer == observer && entry->name == name; };
    if (std::ranges::any_of(entries_, isSame)) return;
    entries_.push_back(std::make_shared<Entry>(Entry{observer, name, std::move(selector)}));
}

void NotificationCenter::removeObserver(const Ref* observer, const std::string& name) {
    const std::lock_guard lock(mutex_);
    std::erase_if(entries_, [&](auto& entry) { return entry->observer == observer && entry->name == name; });
}

void NotificationCenter::removeAllObservers(const Ref* observer) {
    const std::lock_guard lock(mutex_);
    std::erase_if(entries_, [&](auto& entry) { return entry->observer == observer; });
}

void NotificationCenter::post(const std::string& name, Ref* object) {
    std::vector<std::weak_ptr<Entry>> audience;
    {
        const std::lock_guard lock(mutex_);
        for (const auto& entry : entries_) {
            if (entry->name == name) audience.push_back(entry);
        }
    }
    for (const auto& member : audience) {
        // Keeps the running selector alive even when its callback removes this very entry.
        const auto entry = member.lock();
        if (!entry) continue;
        if (const RefPtr<Ref> observer = entry->observer.get()) entry->selector(object);
    }
}

NotificationCenter& notifications() {
    static auto& instance = *new NotificationCenter;
    return instance;
}

}  // namespace engine
