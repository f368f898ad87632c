/*
 * Turns command-line arguments into the fields of Options. parse handles the two plain flags
 * itself and offers every other name, with the argument after it, first to take and then to the
 * caller's extra. It stops at the first argument that neither accepts and returns a message for
 * the user.
 */
#include "app/Options.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Text.h"

namespace {

constexpr int MIN_SIDE = 100;
constexpr int MAX_SIDE = 4096;

bool parseSize(const std::string& text, engine::Size& size) {
    int width = 0, height = 0;
    char excess = 0;
    // The final %c catches trailing text: "800x600" converts two items, "800x600a" three, and is
    // refused. Five characters a number keep the values well within an int; "100000x600" fails
    // because a 0 stands where the x should be.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &excess) != 2) return false;
    size = engine::Size(width, height);
    return std::min(width, height) >= MIN_SIDE && std::max(width, height) <= MAX_SIDE;
}

}  // namespace

const char* const Options::HELP =
    "  --size WxH      the screen in points, each side from 100 to 4096 (default 768x1024)\n"
    "  --lang xx       the language (default: the locale's)\n"
    "  --data-dir DIR  where the child and the settings are saved (default: %s)\n"
    "  --host          run with the stand-in Java host and the stand-in content server\n"
    "  --server URL    with --host, use this content server instead\n"
    "  --help          show this text\n";

std::string Options::helpText(const char* dataFolder) {
    // HELP serves as a format string, so a literal percent sign in it would have to be doubled.
    return engine::format(HELP, dataFolder);
}

std::string Options::parse(const std::vector<std::string>& arguments, const Extra& extra) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--help") {
            help = true;
        } else if (name == "--host") {
            // Whether --server came with --host is checked after the loop, so the two may stand in
            // either order.
            host = true;
        } else {
            // Advancing i here consumes the value, whatever it looks like: "--lang --host" sets
            // the language to "--host". A name at the end of the line gets an empty value, which
            // is refused.
            const std::string value = ++i < arguments.size() ? arguments[i] : "";
            if (!value.empty() && (take(name, value) || (extra && extra(name, value)))) continue;
            return "cannot use the option \"" + name + (value.empty() ? "" : " " + value) + "\"; try --help";
        }
    }
    // A content server is only ever asked through the host.
    if (!server.empty() && !host) return "cannot use the option \"--server " + server + "\" without --host; try --help";
    return {};
}

bool Options::take(const std::string& name, const std::string& value) {
    if (name == "--size") return parseSize(value, size);
    std::string* text = name == "--lang"       ? &language
                        : name == "--data-dir" ? &dataDirectory
                        : name == "--server"   ? &server
                                               : nullptr;
    if (text) *text = value;
    return text != nullptr;
}
