/*
 * Opens a shared library and looks up its calls by name, keeping the first failure as the fault to
 * report.
 */
#include "engine/platform/LateLibrary.h"

#include <dlfcn.h>

namespace engine {

LateLibrary::LateLibrary(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) fault_ = dlerror();
}

void* LateLibrary::address(const char* name) {
    void* found = handle_ ? dlsym(handle_, name) : nullptr;
    if (!found && fault_.empty()) fault_ = std::string("no ") + name;
    return found;
}

}  // namespace engine
