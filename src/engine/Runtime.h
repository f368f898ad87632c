#pragma once

#include "engine/Application.h"
#include "engine/render/Renderer.h"

namespace engine {

/// The frame loop: joins a window, the stage and an application. A tool may drive its steps in place of `run`.
class Runtime {
public:
    /// Opens the window. Null, with the reason in `error`, when that fails.
    static std::unique_ptr<Runtime> open(std::unique_ptr<Application> application, const Window::Settings& settings,
                                         std::string& error);
    /// Takes the scene off stage and saves the settings.
    ~Runtime();

    bool launch() { return application_->onLaunch(); }
    /// Plays in real time until the window is closed or the game quits.
    void run();

    /// Hands the game what the window has heard since the last call: touches, keys, the lifecycle and closing. With
    /// `wait`, sleeps until there is something.
    void takeWindowEvents(bool wait = false);
    /// One fixed step of the game; only the tasks from other threads while the loop is stopped.
    void step();
    /// Visits the scene. Whatever draws into a render target does so now.
    const DrawList& fillDrawList();
    /// Draws the list that was filled last.
    void drawFrame();
    /// Has the driver build its pipelines now, not when a page first needs them. `run` does it, a part a frame, once
    /// its first picture shows.
    void warmUp();
    /// The picture as drawn now; with `withBars`, the whole window around it.
    Image screenshot(bool withBars = false);

    void enterBackground();
    void enterForeground();

private:
    Runtime(std::unique_ptr<Application> application, std::unique_ptr<Window> window);

    void handle(const WindowEvent& event);
    Viewport viewport() const;

    std::unique_ptr<Application> application_;
    std::unique_ptr<Window> window_;
    DrawList drawList_{{}, 1};
    bool inBackground_ = false;
};

}  // namespace engine
