#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Selector.h"

namespace engine {

/// Named events, delivered at once on the poster's thread, in the order in which the observers were added.
/// The list is thread-safe; a post from another thread must suit the observers of that name.
class NotificationCenter {
public:
    /// A second registration of the same observer and name is ignored. An observer that has gone is forgotten.
    void addObserver(Ref* observer, const std::string& name, Selector selector);

    template <class Observer, class Class>
    void addObserver(Observer* observer, const std::string& name, void (Class::*member)(Ref*)) {
        addObserver(observer, name, Selector(observer, member));
    }

    void removeObserver(const Ref* observer, const std::string& name);
    void removeAllObservers(const Ref* observer);

    /// Observers added during the post do not hear it; nor do those removed before their turn.
    void post(const std::string& name, Ref* object = nullptr);

private:
    struct Entry {
        WeakPtr<Ref> observer;
        std::string name;
        Selector selector;
    };

    std::mutex mutex_;
    std::vector<std::shared_ptr<Entry>> entries_;
};

NotificationCenter& notifications();

}  // namespace engine
