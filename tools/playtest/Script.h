#pragma once

#include <iosfwd>
#include <stdexcept>

#include "playtest/GameRun.h"

/// Ends a script: `status` is 1 when the game did not do what was expected, 2 for a line that cannot be read.
struct ScriptError : std::runtime_error {
    ScriptError(int exitStatus, const std::string& message) : std::runtime_error(message), status(exitStatus) {}

    int status;
};

/// Throws a `ScriptError` naming the first picture, sound or file that was asked for and could not be loaded, but for
/// those that match one of the `expected` patterns.
void requireNothingMissing(const std::vector<std::string>& expected = {});

/// The language of play scripts, which docs/playtest.md describes.
class Script {
public:
    /// The words of one line, taken from the left.
    class Words {
    public:
        explicit Words(const std::string& line);

        bool isEmpty() const { return next_ == words_.size(); }
        std::string word();
        float number();
        float numberOr(float fallback) { return isEmpty() ? fallback : number(); }
        /// All that is left, as one text.
        std::string rest();

    private:
        std::vector<std::string> words_;
        size_t next_ = 0;
    };
    using Command = std::function<void(Words&)>;

    explicit Script(GameRun& game);

    /// Adds or replaces a command.
    void define(const std::string& name, Command command) { commands_[name] = std::move(command); }

    /// These throw `ScriptError`. A file named "-" is standard input.
    void runFile(const std::string& path, int firstLine = 1);
    void runLine(const std::string& line);

    /// The patterns of the `missing` checks, which say that those files were meant not to load.
    const std::vector<std::string>& expectedMissing() const { return expectedMissing_; }

private:
    struct Line {
        int number;
        std::string text;
    };
    using Source = std::function<std::optional<Line>()>;

    void defineInput();
    void defineChecks();
    void defineGameControl();
    void defineHostControl();

    void run(const Source& source);
    void repeat(int times, const Source& source);
    void restart();
    engine::Vec2 target(Words& words);
    std::function<bool()> condition(Words& words);
    void answerGate(const std::string& how);
    /// "cut" or "garble", as `damage` does.
    void damageDataFile(const std::string& name, const std::string& how);
    bool hostWasCalled(const std::string& pattern);
    Player& player() { return game_.player(); }

    GameRun& game_;
    std::map<std::string, Command> commands_;
    std::vector<std::string> hostCalls_;
    std::vector<std::string> expectedMissing_;
    std::string path_;
    int lineNumber_ = 0;
    bool ended_ = false;
};
