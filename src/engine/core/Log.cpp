#include "engine/core/Log.h"

#include <cstdio>
#include <set>
#include <utility>

#include "engine/core/Text.h"

namespace engine::log {
namespace {

struct State {
    std::recursive_mutex mutex;
    std::set<std::string> missing;
    std::set<std::string> damaged;
    std::function<void(const std::string&)> sink;
};

State& state() {
    static auto& instance = *new State;
    return instance;
}

thread_local LibraryNotes* catching = nullptr;

/// The libraries are handed a stream of standard error that gives what they write to the notes of their thread, when
/// it has some; the game's own lines, and the rest, go to the stream that the program began with. It is unbuffered, so
/// each write arrives whole on the thread that made it.
struct Streams {
    FILE* original = stderr;
    FILE* forLibraries = nullptr;
};

ssize_t passOrCatch(void*, const char* data, size_t size);

Streams& streams() {
    static Streams& instance = *[] {
        auto* made = new Streams;
        made->forLibraries = fopencookie(nullptr, "w", {nullptr, passOrCatch, nullptr, nullptr});
        if (made->forLibraries) {
            std::setvbuf(made->forLibraries, nullptr, _IONBF, 0);
            stderr = made->forLibraries;
        }
        return made;
    }();
    return instance;
}

ssize_t passOrCatch(void*, const char* data, size_t size) {
    if (catching) {
        catching->add({data, size});
    } else {
        std::fwrite(data, 1, size, streams().original);
    }
    return static_cast<ssize_t>(size);
}

/// Before any thread of the program's own is started.
[[maybe_unused]] const Streams& librariesCaught = streams();

void write(const std::string& line) {
    const std::lock_guard lock(state().mutex);
    if (state().sink) {
        state().sink(line);
    } else {
        std::fprintf(streams().original, "%s\n", line.c_str());
    }
}

}  // namespace

void info(const std::string& tag, const std::string& message) {
    write(tag + ": " + message);
}

void error(const std::string& tag, const std::string& message) {
    write(tag + ": error: " + message);
}

void missingAsset(const std::string& name, const std::string& reason) {
    const std::lock_guard lock(state().mutex);
    // A name may come from a damaged file.
    if (state().missing.insert(name).second)
        error("assets", "cannot load " + excerpt(name, 200) + (reason.empty() ? "" : ": " + reason));
}

std::vector<std::string> missingAssets() {
    const std::lock_guard lock(state().mutex);
    return {state().missing.begin(), state().missing.end()};
}

void damagedAsset(const std::string& name, const std::string& what) {
    const std::lock_guard lock(state().mutex);
    if (state().damaged.insert(name).second) error("assets", excerpt(name, 200) + ": " + what);
}

void forgetReportedAssets() {
    const std::lock_guard lock(state().mutex);
    state().missing.clear();
    state().damaged.clear();
}

void setSink(std::function<void(const std::string&)> sink) {
    const std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

bool LibraryNotes::any() const {
    const std::lock_guard lock(mutex_);
    return text_.find_first_not_of(" \t\r\n") != std::string::npos;
}

std::string LibraryNotes::first() const {
    const std::lock_guard lock(mutex_);
    const size_t start = text_.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return {};
    return excerpt(oneLine(text_.substr(start, text_.find('\n', start) - start)), 120);
}

void LibraryNotes::add(std::string_view text) {
    const std::lock_guard lock(mutex_);
    text_ += text.substr(0, KEPT - std::min(KEPT, text_.size()));
}

Catching::Catching(LibraryNotes& notes) : outer_(std::exchange(catching, &notes)) {}

Catching::~Catching() {
    catching = outer_;
}

LibraryNotes* catchOnThisThread(LibraryNotes* notes) {
    return std::exchange(catching, notes);
}

}  // namespace engine::log
