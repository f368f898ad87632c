/*
 * Builds the command line for a child process, runs it and waits for its exit status. The caller
 * puts the program's path first, appendOptions() adds the flags, and runProgram() blocks until the
 * child ends.
 */
#include "playtest/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Text.h"

std::string ownProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

void appendOptions(std::vector<std::string>& command, const Options& options, uint32_t seed) {
    const auto add = [&](const char* name, const std::string& value) {
        // An empty value leaves out its flag as well, or the flag would take the next one for its
        // value.
        if (!value.empty()) command.insert(command.end(), {name, value});
    };
    add("--size", engine::format("%.0fx%.0f", options.size.width, options.size.height));
    add("--seed", std::to_string(seed));
    add("--lang", options.language);
    add("--data-dir", options.dataDirectory);
    add("--server", options.server);
    if (options.host) command.push_back("--host");
}

int runProgram(const std::vector<std::string>& command, const std::string& outputFile) {
    std::vector<char*> arguments;
    // The pointers lead into `command`, which outlives the call. Its first word must be a path, as
    // posix_spawn() does not search PATH.
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (!outputFile.empty()) {
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    pid_t child = 0;
    int status = 0;
    const bool ran = posix_spawn(&child, arguments[0], &files, nullptr, arguments.data(), environ) == 0 &&
                     waitpid(child, &status, 0) == child;
    posix_spawn_file_actions_destroy(&files);
    // A child killed by a signal counts as 1, and so does one that could not be started.
    return ran && WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
