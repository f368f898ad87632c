#pragma once

#include "engine/platform/Window.h"

namespace engine {

/// What the engine asks of a game. All calls arrive on the main thread.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the GL surface exists.
    virtual ContextAttributes contextAttributes() const { return {}; }
    /// Puts the first scene on stage. False ends the program.
    virtual bool onLaunch() { return true; }
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}
};

}  // namespace engine
