// Prints its address, and serves until its standard input ends: so it ends with the game that started it.

#include <iostream>
#include <limits>

#include "server/ContentServer.h"

/// The cached lists hold addresses, which go on working when the next run gets the same port.
constexpr int USUAL_PORT = 28417;

int main() {
    try {
        const ContentServer server({.preferredPort = USUAL_PORT});
        std::cout << server.url() << std::endl;
        std::cin.ignore(std::numeric_limits<std::streamsize>::max());
        return 0;
    } catch (const std::runtime_error& error) {
        std::cerr << "content_server: " << error.what() << '\n';
        return 1;
    }
}
