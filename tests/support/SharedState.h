#pragma once

#include <map>
#include <string>

#include "KORVO/services/BuildSettings.h"

/// Everything that the tests of one process share and a test can change: the singletons of the engine, the framework
/// and the game, the settings store, the bridge and the stand-in host, the file layer's folders and write call, the
/// log, the random generator and the clock, the caches of pictures, frames, animations and fonts, sound, the HTTP
/// client, the workers and the main thread's queue, the build settings and the environment.
///
/// Made as a test starts and dropped once its fixture has gone, it puts all of them back as the program starts with
/// them, so that every test finds them so whatever ran before it. `Main.cpp` gives every test one.
class SharedState {
public:
    SharedState();
    SharedState(const SharedState&) = delete;
    ~SharedState();

private:
    BuildSettings settings_;
    int apiLevel_;
    std::map<std::string, std::string> environment_;
};

/// For a test that cannot share its process: one that loads the Java VM in its own way, since a process loads a VM only
/// once, or one that checks what a process does only once. When other tests run in this process too, or this one has
/// run here before, it runs alone in a new one, whose outcome it takes, and is skipped here. Call it from the fixture's
/// `SetUp`.
void runInAProcessOfItsOwn();
