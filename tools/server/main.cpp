// Prints its address, and serves until its standard input ends: so it ends with the game that started it.
//
// Meanwhile each line of its input is an order, answered with a line "ok" or "no" once it holds:
//     answer PATTERN SAMPLE    requests for the paths that match PATTERN get that sample from now on
//     behave                   forget those orders

#include <iostream>
#include <sstream>

#include "engine/platform/Files.h"
#include "server/ContentServer.h"

/// The cached lists hold addresses, which go on working when the next run gets the same port.
constexpr int USUAL_PORT = 28417;

bool obey(ContentServer& server, const std::string& order) {
    std::istringstream words(order);
    std::string verb, pattern, sample;
    words >> verb >> pattern >> sample;
    if (verb == "behave") {
        server.behave();
        return true;
    }
    const std::optional<std::string> content = engine::files::read("sample_" + sample);
    if (verb != "answer" || pattern.empty() || !content) return false;
    server.answer(pattern, {*content});
    return true;
}

int main() {
    try {
        ContentServer server({.preferredPort = USUAL_PORT});
        std::cout << server.url() << std::endl;
        for (std::string order; std::getline(std::cin, order);)
            std::cout << (obey(server, order) ? "ok" : "no") << std::endl;
        return 0;
    } catch (const std::runtime_error& error) {
        std::cerr << "content_server: " << error.what() << '\n';
        return 1;
    }
}
