/*
 * Starts the content server as a child process and talks to it over a socket pair in lines of
 * text. The first line from the server is its address; after that, each order gets one line in
 * answer.
 */
#include "host/StandInServer.h"

#include <spawn.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/Files.h"

namespace {

/// Our end of the line to the server, which stays open: the server ends when it closes, however this program goes.
int serverLine = -1;

bool spawnTalkingOn(int socket, std::string program) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 survive the exec, while the originals close with it because of
    // SOCK_CLOEXEC.
    posix_spawn_file_actions_adddup2(&actions, socket, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, socket, STDOUT_FILENO);
    char* const arguments[] = {program.data(), nullptr};
    const bool started = posix_spawn(nullptr, arguments[0], &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return started;
}

std::optional<std::string> readLine(int socket) {
    std::string line;
    for (char byte = 0; read(socket, &byte, 1) == 1; line += byte) {
        if (byte == '\n') return line;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> startStandInServer() {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return std::nullopt;
    const auto [ours, theirs] = ends;
    const bool started = spawnTalkingOn(theirs, engine::files::programDirectory() + "content_server");
    // With this copy open, a read would wait forever after the server's death instead of meeting
    // the end.
    close(theirs);
    if (!started) return std::nullopt;
    serverLine = ours;
    return readLine(ours);
}

bool tellStandInServer(const std::string& order) {
    const std::string line = order + "\n";
    // A line break inside an order would make it two, and the answers would fall out of step.
    if (serverLine < 0 || order.find('\n') != order.npos) return false;
    if (write(serverLine, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return false;
    return readLine(serverLine) == "ok";
}
