#pragma once

#include <string>
#include <vector>

/// Runs the stand-in for a phone's host app, from tools/host, in a Java VM.
namespace standInHost {

struct Options {
    /// Whether web and mail links really open on the desktop.
    bool opensLinks = false;
    /// Has the VM check every use of JNI, for tests.
    bool checksJni = false;
};

/// Call it once the data folder is set, and before the bridge is first used. A process loads the VM only once, with
/// the options of the first call: a later call, as a test makes, starts a new host in the data folder of then.
bool start(Options options, std::string& error);

/// Gives the host an order, such as "offline" or "answer 8 702"; StandIn.java lists them. False for an unknown one.
bool tell(const std::string& order);

/// What the game has asked of the host since the last call, each as `method(first, second)`.
std::vector<std::string> takeCalls();

}  // namespace standInHost
