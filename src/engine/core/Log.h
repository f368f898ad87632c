#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

/// One line a message on standard error. Safe from any thread.
namespace engine::log {

void info(const std::string& tag, const std::string& message);
void error(const std::string& tag, const std::string& message);

/// Reports a picture, frame, animation, font or sound that could not be loaded, once by name, with why when there is
/// a reason to give.
void missingAsset(const std::string& name, const std::string& reason = {});
std::vector<std::string> missingAssets();
/// Reports, once by name, a file that loads although it was not as it should be: what was held, or what its library
/// said about it.
void damagedAsset(const std::string& name, const std::string& what);
/// Has each missing or damaged asset reported again, as at the start. For tests, which share one process.
void forgetReportedAssets();

/// Sends the lines elsewhere; an empty function brings standard error back.
void setSink(std::function<void(const std::string& line)> sink);

/// What the libraries write to standard error on a thread while it reads one of the game's files (their notes, and
/// SDL's log), kept rather than printed, so that the file's fault can be told in the game's one line, which names it.
/// Safe from any thread.
class LibraryNotes {
public:
    bool any() const;
    /// The first line, as one line of the log can carry it; empty while there is none.
    std::string first() const;

    void add(std::string_view text);

private:
    static constexpr size_t KEPT = 400;

    mutable std::mutex mutex_;
    std::string text_;
};

/// While it lives, what the libraries write on this thread goes to `notes`. The innermost one catches.
class Catching {
public:
    explicit Catching(LibraryNotes& notes);
    ~Catching();
    Catching(const Catching&) = delete;
    Catching& operator=(const Catching&) = delete;

private:
    LibraryNotes* outer_;
};

/// For a thread that the game does not start, such as the sound device's: from now on what the libraries write on
/// this thread goes to `notes`, or to standard error again for null. Gives what caught it until then.
LibraryNotes* catchOnThisThread(LibraryNotes* notes);

}  // namespace engine::log
