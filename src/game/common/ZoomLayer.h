#pragma once

#include "KORVO/pages/KORVO_PageLayer.h"

/// Base of the house and the outdoor places, which makes the trip between them one move of the camera. An outdoor
/// page's background holds a small picture of the house, the destination: the page arrives with that picture filling
/// the window (state 2) and zooms out to its normal look (state 1); leaving plays the same move backwards.
class ZoomLayer : public KORVO_PageLayer {
public:
    /// What the trip does to the page that it starts from. `Leaving` zooms into the destination first; `Arriving`
    /// hands over at once, and the next page zooms out. The game state's navigation direction is the house's view of
    /// the same trips: `Leaving` when the child goes out, `Arriving` when it comes home.
    enum class enDirection { None = 0, Leaving = 1, Arriving = 2 };
    enum class enState { Normal = 1, ZoomedIn = 2 };

    /// The trip under way, from `startTransaction` until the next page has entered.
    static inline enDirection currentDirection = enDirection::None;

    void onEnter() override;

    /// Takes the sprites' present look as the normal state. `destination` is a child of `background`; the two layers of
    /// decoration and the sky may be null.
    void setupZoom(Sprite* background, Sprite* destination, Sprite* layer1, Sprite* layer2, Sprite* sky);
    void startTransaction(enDirection direction, Scene* scene);

    virtual void startingToState1() {}
    /// Turns input and the back key on.
    virtual void state1reached();
    virtual void startingToState2() {}
    /// Replaces this page with the next scene.
    virtual void state2reached();

    Sprite* getZoomBackground() const { return background_.sprite; }
    void setZoomBackground(Sprite* sprite) { background_.sprite = sprite; }
    Sprite* getZoomDestination() const { return destination_; }
    void setZoomDestination(Sprite* sprite) { destination_ = sprite; }
    Sprite* getZoomLayer1() const { return layer1_.sprite; }
    void setZoomLayer1(Sprite* sprite) { layer1_.sprite = sprite; }
    Sprite* getZoomLayer2() const { return layer2_.sprite; }
    void setZoomLayer2(Sprite* sprite) { layer2_.sprite = sprite; }
    Sprite* getZoomSky() const { return sky_.sprite; }
    void setZoomSky(Sprite* sprite) { sky_.sprite = sprite; }
    Scene* getNextScene() const { return sceneAfterZoom_; }
    void setNextScene(Scene* scene) { sceneAfterZoom_ = scene; }
    float getZoomDuration() const { return zoomDuration_; }
    void setZoomDuration(float seconds) { zoomDuration_ = seconds; }

private:
    struct Pose {
        Vec2 position{0, 0};
        Vec2 scale{1, 1};
    };

    /// A sprite that the zoom moves, with its look in both states.
    struct Plane {
        RefPtr<Sprite> sprite;
        Pose normal;
        Pose zoomedIn;

        /// When zoomed in, the sprite's y and scale are its present ones times these factors.
        static Plane measure(Sprite* sprite, float yFactor, float scaleFactor);
        void jumpToZoomedIn() const;
        Action* moveTowards(enState state, float seconds) const;
    };

    void anchorBackgroundAtDestination();
    float measureZoomedScale() const;
    void arrive();
    void zoomTo(enState state, Action* atEnd);
    void enableInput();

    Plane background_, layer1_, layer2_, sky_;
    RefPtr<Sprite> destination_;
    RefPtr<Scene> sceneAfterZoom_;
    float backgroundRotation_ = 0;
    float rotationSum_ = 0;
    float zoomDuration_ = 1.5f;
};
