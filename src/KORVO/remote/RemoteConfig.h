#pragma once

namespace pugi {
class xml_node;
}

/// The values of the remote configuration that are kept only while the game runs. The rest go into the stores.
struct RemoteConfig {
    /// The parental gate's simplified mode needs this to equal the build's code.
    int code = 0;
    /// The attempts that the simplified gate allows.
    int value = 5;
    int sequenceCount = 2;
    int typeA = 0;
    int typeB = 0;
    int enableA = 0;
    int enableB = 0;
    int timeUnit = 0;
    int version = 0;
    int offline = 0;
    int debugMode = 0;

    /// Applies the children of "listConfigRoot". One that is absent or empty changes nothing.
    void apply(pugi::xml_node root);
};
