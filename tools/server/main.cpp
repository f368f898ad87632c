// Prints its address, and serves until its standard input ends: so it ends with the game that started it.

#include <iostream>
#include <limits>

#include "server/ContentServer.h"

int main() {
    try {
        const ContentServer server;
        std::cout << server.url() << std::endl;
        std::cin.ignore(std::numeric_limits<std::streamsize>::max());
        return 0;
    } catch (const std::runtime_error& error) {
        std::cerr << "content_server: " << error.what() << '\n';
        return 1;
    }
}
