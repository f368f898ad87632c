/*
 * Runs host.jar from the program's folder in a Java VM and talks to its class StandIn by method
 * name. Once start has succeeded, tell passes orders in and takeCalls fetches what the game asked
 * for.
 */
#include "host/StandInHost.h"

#include <sstream>

#include "KORVO/services/BuildSettings.h"
#include "KORVO/services/JniHelpers.h"
#include "engine/platform/Files.h"

using namespace engine;

namespace standInHost {
namespace {

constexpr char STAND_IN[] = "com/quorvandell/utils/StandIn";

}  // namespace

bool start(Options options, std::string& error) {
    const std::string jar = files::programDirectory() + "host.jar";
    // Checked here because a VM starts even when its class path names a missing file; the error
    // would then show only at the call of "begin".
    if (!files::exists(jar)) {
        error = "cannot find " + jar;
        return false;
    }
    std::vector<std::string> arguments = {
        "-Djava.class.path=" + jar, "-Dsplotchly.packageId=" + buildSettings().packageId,
        std::string("-Dsplotchly.opensLinks=") + (options.opensLinks ? "true" : "false"),
        // The host does next to nothing, so it gets the smallest VM.
        "-Xint", "-Xmx64m", "-XX:+UseSerialGC", "-XX:-UsePerfData", "-XX:+DisplayVMOutputToStderr"};
    if (options.checksJni) arguments.push_back("-Xcheck:jni");
    if (!java::start(arguments, error)) return false;
    if (JniHelpers::jniCommonVoidCall("begin", STAND_IN, files::writableDirectory())) return true;
    error = "the stand-in host in " + jar + " cannot start";
    return false;
}

bool tell(const std::string& order) {
    return JniHelpers::jniCommonBoolCall("tell", STAND_IN, order);
}

std::vector<std::string> takeCalls() {
    std::istringstream lines(JniHelpers::jniCommonStringCall("takeCalls", STAND_IN));
    std::vector<std::string> calls;
    // Each line is one call. An empty answer gives an empty list, as getline fails at once.
    for (std::string line; std::getline(lines, line);) calls.push_back(line);
    return calls;
}

}  // namespace standInHost
