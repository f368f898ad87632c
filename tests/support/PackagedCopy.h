#pragma once

#include <string>
#include <vector>

#include "playtest/GameRun.h"

/// A copy of the built game's packaged files, as "assets" in a folder of its own, that a test may damage. It is made of
/// hard links where it can be, so it costs next to nothing, and a file that the test changes is replaced, never written
/// through.
class PackagedCopy {
public:
    PackagedCopy();

    /// Absolute and ending with a slash, like the game's own.
    std::string folder() const { return place_.path() + "/assets/"; }
    /// Holds the copy, and the programs that are put beside it.
    const std::string& place() const { return place_.path(); }

    /// The names, in the order of the list of files.
    std::vector<std::string> listed() const;
    void remove(const std::string& name) const;
    /// Keeps the first half of the file.
    void cutShort(const std::string& name) const;
    /// Gives the file other content and the list its new size, as a damage that the sizes cannot show.
    void replace(const std::string& name, const std::string& content) const;
    /// Puts a built program beside the copy, where it takes the copy for its packaged files.
    void addProgram(const std::string& name) const;

private:
    TemporaryFolder place_;
};
