#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

/// What a device would decide.
struct Options {
    engine::Size size{768, 1024};
    std::string language;
    std::string dataDirectory;
    bool host = false;
    std::string server;
    bool help = false;

    /// Takes an option with a value that a tool adds to the game's; false for one that it does not know.
    using Extra = std::function<bool(const std::string& name, const std::string& value)>;

    /// Reads a command line without the program's name. Returns what is wrong with it, or nothing.
    std::string parse(const std::vector<std::string>& arguments, const Extra& extra = {});

    /// One line an option. `dataFolder` is where a run without --data-dir saves.
    static std::string helpText(const char* dataFolder);

private:
    /// With a %s for that folder.
    static const char* const HELP;

    bool take(const std::string& name, const std::string& value);
};
