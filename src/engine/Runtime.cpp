/*
 * Drives the game frame by frame. Each round of the loop waits until fixed steps are due, passes
 * window events on to the dispatcher or the lifecycle methods, runs the steps, then fills one draw
 * list from the stage and draws it. The runtime owns the window and the application, while the
 * stage, renderer, dispatcher, audio and store are reached through global functions.
 */
#include "engine/Runtime.h"

#include <chrono>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Audio.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Workers.h"
#include "engine/scene/Dispatcher.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

/// Tells how many fixed steps real time has made due.
class Pacer {
public:
    /// Sleeps until one is due at least. After a stall the game slows down instead of racing to catch up.
    int awaitSteps() {
        constexpr int MAX_CATCH_UP = 4;
        // A display of 60 Hz wakes the loop a little early or late; a step that is nearly due counts as due.
        std::this_thread::sleep_until(nextStep_ - STEP / 4);
        const auto now = Time::now();
        // The division drops the fraction, so waking a quarter step early still gives 1. Waking
        // 2.3 steps late gives 3 and moves `nextStep_` by 3 steps, which keeps the beat. Waking
        // 5.2 steps late would give 6, so 4 are played and the beat starts afresh from now.
        const int due = std::max<int>(1, 1 + (now - nextStep_) / STEP);
        nextStep_ = due > MAX_CATCH_UP ? now + STEP : nextStep_ + due * STEP;
        return due > MAX_CATCH_UP ? MAX_CATCH_UP : due;
    }

private:
    using Time = std::chrono::steady_clock;
    static constexpr auto STEP =
        std::chrono::duration_cast<Time::duration>(std::chrono::duration<double>(STEP_SECONDS));

    Time::time_point nextStep_ = Time::now();
};

}  // namespace

std::unique_ptr<Runtime> Runtime::open(std::unique_ptr<Application> application, const Window::Settings& settings,
                                       std::string& error) {
    auto window = Window::open(settings, application->contextAttributes(), error);
    if (!window) return nullptr;
    if (!renderer().start()) {
        error = "this OpenGL driver cannot build the game's shaders";
        return nullptr;
    }
    // Set before the application can launch, so that its first scene finds the stage at its real
    // size.
    stage().setWindowSize(window->pictureSize());
    return std::unique_ptr<Runtime>(new Runtime(std::move(application), std::move(window)));
}

Runtime::Runtime(std::unique_ptr<Application> application, std::unique_ptr<Window> window)
    : application_(std::move(application)), window_(std::move(window)) {}

// The body runs before the members are destroyed, so the window and the application still exist
// while the scene is taken down. The store is flushed last, to include what the scene saves on its
// way out.
Runtime::~Runtime() {
    stopWorkers();
    stage().clear();
    store().flush();
}

void Runtime::run() {
    Pacer pacer;
    int warmUpPart = 0;
    while (!stage().isQuitting()) {
        const int steps = pacer.awaitSteps();
        takeWindowEvents(!stage().loopRuns());
        // Asked again, because an event just handled may have stopped or restarted the loop. While
        // it is stopped nothing is stepped or drawn, and the next poll sleeps until an event
        // comes.
        if (!stage().loopRuns()) continue;

        for (int i = 0; i < steps; ++i) step();
        fillDrawList();
        drawFrame();
        window_->present();
        if (warmUpPart < Renderer::WARM_UP_PARTS) renderer().warmUp(viewport(), warmUpPart++);
    }
}

void Runtime::takeWindowEvents(bool wait) {
    for (const WindowEvent& event : window_->poll(wait)) handle(event);
}

void Runtime::handle(const WindowEvent& event) {
    using enum WindowEvent::Kind;
    switch (event.kind) {
        case TouchBegan: return dispatcher().touchBegan(event.finger, event.location);
        case TouchMoved: return dispatcher().touchMoved(event.finger, event.location);
        case TouchEnded: return dispatcher().touchEnded(event.finger, event.location);
        case KeyPressed: return dispatcher().keyPressed(event.key);
        case KeyReleased: return dispatcher().keyReleased(event.key);
        case Text: return dispatcher().textTyped(event.text);
        case Hidden: return enterBackground();
        case Shown: return enterForeground();
        case Closed: return stage().quit();
    }
}

// A task may stop the loop, so the loop is asked about after the tasks have run. The pool is
// drained even while the loop is stopped, since tasks too can leave autoreleased objects behind.
void Runtime::step() {
    runMainThreadTasks();
    if (stage().loopRuns()) {
        stage().step(STEP_SECONDS);
        audio().update();
    }
    drainAutoreleasePool();
}

const DrawList& Runtime::fillDrawList() {
    // A viewport 1600 pixels wide over a stage 800 points wide gives 2. It is set first because
    // the reset below reads it back.
    stage().setPixelsPerPoint(viewport().width / stage().windowSize().width);
    drawList_.reset(stage().windowSize(), stage().pixelsPerPoint());
    stage().draw(drawList_);
    return drawList_;
}

void Runtime::drawFrame() {
    renderer().drawFrame(drawList_, viewport());
}

void Runtime::warmUp() {
    for (int part = 0; part < Renderer::WARM_UP_PARTS; ++part) renderer().warmUp(viewport(), part);
}

Image Runtime::screenshot(bool withBars) {
    fillDrawList();
    drawFrame();
    const Size surface = window_->surfaceSize();
    return renderer().readFrame(withBars ? Viewport{0, 0, int(surface.width), int(surface.height)} : viewport());
}

void Runtime::enterBackground() {
    // A second Hidden in a row does nothing, so the application hears of each stay in the
    // background once. The flush comes after its callback, to write what it saves there.
    if (std::exchange(inBackground_, true)) return;
    dispatcher().cancelAllTouches();
    application_->onEnterBackground();
    store().flush();
}

void Runtime::enterForeground() {
    // A Shown that follows no Hidden is ignored.
    if (std::exchange(inBackground_, false)) application_->onEnterForeground();
}

Viewport Runtime::viewport() const {
    const Rect box = window_->pictureBox();
    return {int(box.minX()), int(box.minY()), int(box.size.width), int(box.size.height)};
}

}  // namespace engine
