/*
 * Parses the options, opens a runtime for them, then launches the game and plays it until it
 * quits. A failure is printed to stderr and sets the exit status: 2 for bad options, 1 for a start
 * that failed.
 */
#include <cstdio>

#include "app/Startup.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

int fail(const std::string& reason, int status) {
    std::fprintf(stderr, "splotchly: %s\n", reason.c_str());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error = options.parse({argv + 1, argv + argc});
    if (!error.empty()) return fail(error, 2);
    if (options.help) {
        std::printf("Splotchly, a care game for small children.\n\nOptions:\n%s",
                    Options::helpText("the user's data folder").c_str());
        return 0;
    }

    // Seeded before start-up, so that random numbers drawn there already differ between runs.
    engine::random::seedFromEntropy();
    const auto runtime = startUp(options, Audience::Person, error);
    if (!runtime) return fail(error, 1);
    engine::log::info("main", "Splotchly is starting");
    if (!runtime->launch()) return fail("the game could not start", 1);
    runtime->run();
    return 0;
}
