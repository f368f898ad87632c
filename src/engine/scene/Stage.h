#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// How two scenes are shown while one replaces the other.
class Transition : public Ref {
public:
    explicit Transition(float duration) : duration_(duration) {}

    float getDuration() const { return duration_; }
    /// Visits the scenes as they stand at `progress`, from 0 to 1.
    virtual void draw(DrawList& list, Scene& from, Scene& to, float progress) = 0;

private:
    float duration_;
};

/// The scene runner: holds the scene that is shown and advances everything in it.
class Stage {
public:
    /// The game's picture in points, which on a screen of another shape is the middle part of it; the same for the
    /// whole run, however the real window is resized.
    Size windowSize() const { return windowSize_; }
    void setWindowSize(Size size) { windowSize_ = size; }
    /// As the window is shown now; what a render target needs to be as sharp as the screen.
    float pixelsPerPoint() const { return pixelsPerPoint_; }
    void setPixelsPerPoint(float density) { pixelsPerPoint_ = density; }
    /// How far in front of the window the viewer is taken to be, for whatever is drawn in perspective.
    float eyeDistance() const;

    /// Takes effect at the next step; also starts the first scene. A null scene is ignored.
    /// Under a transition both scenes are on stage until it ends, and no input is delivered.
    void replaceScene(Scene* scene, Transition* transition = nullptr);
    /// During a transition, the scene that is arriving.
    Scene* runningScene() const { return running_; }

    /// While the frame loop is stopped, nothing advances and nothing is drawn.
    void stopLoop() { loopRuns_ = false; }
    void startLoop() { loopRuns_ = true; }
    bool loopRuns() const { return loopRuns_; }
    /// Asks the program to end after this frame.
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    /// One fixed step: a waiting scene change, then actions, then timers.
    void step(float seconds);
    void draw(DrawList& list);
    /// Takes every scene off stage and lets it go.
    void clear();

private:
    void beginSceneChange();
    void finishSceneChange();
    static void dismiss(RefPtr<Scene>& scene);

    Size windowSize_;
    float pixelsPerPoint_ = 1;
    RefPtr<Scene> running_, leaving_, next_;
    RefPtr<Transition> transition_, nextTransition_;
    float transitionSeconds_ = 0;
    bool loopRuns_ = true;
    bool quitting_ = false;
};

Stage& stage();

}  // namespace engine
