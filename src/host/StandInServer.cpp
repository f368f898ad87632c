#include "host/StandInServer.h"

#include <spawn.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/Files.h"

namespace {

bool spawnTalkingOn(int socket, std::string program) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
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
    close(theirs);
    // Our end stays open: the server ends when it closes, however this program goes.
    return started ? readLine(ours) : std::nullopt;
}
