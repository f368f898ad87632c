#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

/// A shared library that the program loads when it first needs it, rather than at its start, and keeps apart from
/// the libraries it was linked with. Never unloaded.
class LateLibrary {
public:
    explicit LateLibrary(const char* file);

    /// Sets `function` to the library's call of that name, or to null.
    template <typename Function>
    void find(Function& function, const char* name) {
        function = reinterpret_cast<Function>(address(name));
    }
    /// True while the library loaded and every call asked for was found.
    bool isComplete() const { return fault_.empty(); }
    /// What went wrong first.
    const std::string& fault() const { return fault_; }

private:
    void* address(const char* name);

    void* handle_ = nullptr;
    std::string fault_;
};

/// The table of calls that the program takes from a late library, gathered once, on the first thread to ask for it.
/// `find` fills it; `start`, given the table once every call was found, does what the library needs first and says
/// whether it worked. Null, with one line in the log under `tag`, when the library does not load, lacks a call or does
/// not start.
template <typename Calls, typename Find, typename Start>
const Calls* lateCalls(const char* file, const char* tag, Find find, Start start) {
    static const std::optional<Calls> gathered = [&]() -> std::optional<Calls> {
        LateLibrary library(file);
        Calls calls{};
        find(library, calls);
        if (library.isComplete() && start(std::as_const(calls))) return calls;
        log::error(tag, std::string("cannot load ") + file + ": " +
                            (library.isComplete() ? std::string("it did not start") : library.fault()));
        return std::nullopt;
    }();
    return gathered ? &*gathered : nullptr;
}

template <typename Calls, typename Find>
const Calls* lateCalls(const char* file, const char* tag, Find find) {
    return lateCalls<Calls>(file, tag, find, [](const Calls&) { return true; });
}

}  // namespace engine
