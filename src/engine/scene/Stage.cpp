/*
 * Changes scenes between steps and draws the one or two that are on stage. A requested scene waits
 * in `next_` until the following step, so the scene that asks for it is not torn down inside its
 * own callback. A change begins with the new scene's entry and finishes with the old one's
 * dismissal; a transition puts time between the two, during which the dispatcher has no root.
 */
#include "engine/scene/Stage.h"

#include "engine/core/Scheduler.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Dispatcher.h"

namespace engine {

float Stage::eyeDistance() const {
    return std::max(windowSize_.width, windowSize_.height);
}

void Stage::replaceScene(Scene* scene, Transition* transition) {
    if (!scene || scene == running_) return;
    next_ = scene;
    nextTransition_ = transition;
}

void Stage::step(float seconds) {
    if (transition_) {
        transitionSeconds_ += seconds;
        // Another waiting scene cuts the transition short, which empties `leaving_` before the
        // next change fills it.
        if (next_ || transitionSeconds_ >= transition_->getDuration()) finishSceneChange();
    }
    if (next_) beginSceneChange();

    dispatcher().cancelUnfinishedTouches();
    Node::stepAllActions(seconds);
    scheduler().step(seconds);
}

void Stage::beginSceneChange() {
    const RefPtr<Scene> arriving = std::move(next_);
    transition_ = std::move(nextTransition_);
    transitionSeconds_ = 0;
    dispatcher().setRoot(nullptr);

    if (transition_ && running_) {
        leaving_ = running_;
    } else {
        // With no scene to leave, the transition is dropped and the change finishes within this
        // call.
        transition_ = nullptr;
        dismiss(running_);
    }
    running_ = arriving;
    running_->onEnter();
    if (!transition_) finishSceneChange();
}

void Stage::finishSceneChange() {
    transition_ = nullptr;
    // Without a transition `leaving_` is null, and this does nothing.
    dismiss(leaving_);
    textures().trim();
    dispatcher().setRoot(running_);
    running_->finishEntry();
}

void Stage::dismiss(RefPtr<Scene>& scene) {
    if (!scene) return;
    scene->onExit();
    scene->cleanUp();
    scene = nullptr;
    drainAutoreleasePool();  // Its destructors run now, not after the next scene has begun.
}

void Stage::draw(DrawList& list) {
    if (transition_) {
        transition_->draw(list, *leaving_, *running_, std::min(1.0f, transitionSeconds_ / transition_->getDuration()));
    } else if (running_) {
        running_->visit(list, IDENTITY);
    }
}

void Stage::clear() {
    dispatcher().setRoot(nullptr);
    dismiss(leaving_);
    dismiss(running_);
    next_ = nullptr;
    transition_ = nextTransition_ = nullptr;
    drainAutoreleasePool();
}

Stage& stage() {
    static auto& instance = *new Stage;
    return instance;
}

}  // namespace engine
