#pragma once

#include <string>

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

}  // namespace engine
