#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine::log {
namespace {

struct State {
    std::recursive_mutex mutex;
    std::set<std::string> missing;
    std::function<void(const std::string&)> sink;
};

State& state() {
    static auto& instance = *new State;
    return instance;
}

void write(const std::string& line) {
    const std::lock_guard lock(state().mutex);
    if (state().sink) {
        state().sink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace

void info(const std::string& tag, const std::string& message) {
    write(tag + ": " + message);
}

void error(const std::string& tag, const std::string& message) {
    write(tag + ": error: " + message);
}

void missingAsset(const std::string& name) {
    const std::lock_guard lock(state().mutex);
    if (state().missing.insert(name).second) error("assets", "cannot load " + name);
}

std::vector<std::string> missingAssets() {
    const std::lock_guard lock(state().mutex);
    return {state().missing.begin(), state().missing.end()};
}

void forgetMissingAssets() {
    const std::lock_guard lock(state().mutex);
    state().missing.clear();
}

void setSink(std::function<void(const std::string&)> sink) {
    const std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

}  // namespace engine::log
