#pragma once

#include "app/Options.h"
#include "playtest/Player.h"

/// A folder of its own under the system's temporary one, removed with everything in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// The real game, off screen and silent. A process holds one at a time, and the next finds the singletons and settings
/// as this one left them.
class GameRun {
public:
    /// Without a data folder in the options, starts from an empty one. Throws when the game cannot start.
    GameRun(Options options, uint32_t seed);

    /// Launches the game at the first call; until then the stores can be filled.
    Player& player();
    /// Replaces the running scene with that scene type, without a curtain. False for an unknown type.
    bool openPage(int type);
    /// Ends the game as closing its window does.
    void quit();

    const Options& options() const { return options_; }
    uint32_t seed() const { return seed_; }

private:
    TemporaryFolder emptyFolder_;
    Options options_;
    uint32_t seed_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<Player> player_;
};
