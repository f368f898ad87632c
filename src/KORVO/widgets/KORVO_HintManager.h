#pragma once

#include <array>

#include "KORVO/Engine.h"

namespace engine {
class ParticleSystem;
}

/// "DO" is a drag object, the picture that the hand carries; "121" is there, back and there again.
enum class hintType {
    None = 0,

    Click = 1,
    ClickDown,
    ClickUp,
    Scratch,

    ClickDO = 5,
    ClickDownDO,
    ClickUpDO,
    ScratchDO,

    Move = 9,
    MoveTap,
    TapMove,
    MoveAndBack,
    Move121,
    MoveScratch,

    Drag = 15,
    Drop,
    DragDrop = 17,
    DragAndBack,
    Drag121,
    DragScratch = 20,

    CircularMove = 21,
    CircularRevMove = 22,

    Pointing = 23,
    Ok,
    Ko,
    Attenzione,  // Look out.

    BaloonEmpty = 27,
    BaloonPark,
    BaloonBathroom = 29,
    BaloonBedroom,
};

/// Shows an idle player what to do, with a hand, a marker or a thought balloon: it waits, plays its hint and waits
/// again. A touch anywhere hides the hint, and the wait starts afresh when the finger is lifted. Times are in seconds.
class KORVO_HintManager : public Node {
public:
    ~KORVO_HintManager() override;

    /// `drag` may be null. Shows first after 2 seconds, then after every 15.
    static KORVO_HintManager* create(hintType type, Vec2 origin, Vec2 destination, Sprite* drag);
    static KORVO_HintManager* create(hintType type, Vec2 origin, Vec2 destination, Sprite* drag, float timeForHint,
                                     float timeForHintShort);
    bool init();
    void onEnter() override;

    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch&) {}
    void onTouchEnded(const Touch& touch);
    void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }

    /// Keeps only the arguments that the type needs. Restarts the wait and clears the pressed selector.
    void setCurrentHint(hintType type, Vec2 origin, Vec2 destination = {0, 0}, Sprite* drag = nullptr);
    hintType getCurrentHint() const { return currentHint_; }
    /// Plays the hint now, unless it is playing already.
    void showCurrentHint();
    void stopAndRemove();

    /// The wait between showings, and the wait before the first. Both restart the wait.
    void setTimeForHint(float seconds);
    void setTimeForHintShort(float seconds);
    void startWait();
    void stopWait();
    void resetWait();
    /// Hides all but a balloon in flight, and lets no wait start until `enableHints`.
    void disableHints();
    void enableHints();

    /// Called with this node when the shown hand, marker or balloon itself is touched.
    void setSelectorPressed(Selector selector) { pressed_ = std::move(selector); }
    void setSelectorPressed(auto* target, auto member) { pressed_ = {target, member}; }

    /// Origin and destination.
    Vec2 getOrigine() const { return origine_; }
    void setOrigine(Vec2 origin) { origine_ = origin; }
    Vec2 getDestinazione() const { return destinazione_; }
    void setDestinazione(Vec2 destination) { destinazione_ = destination; }

    Sprite* getDragObject() const { return dragObject_; }
    void setDragObject(Sprite* picture) { dragObject_ = picture; }
    float getAngleDragObject() const { return angleDragObject_; }
    void setAngleDragObject(float degrees) { angleDragObject_ = degrees; }
    Vec2 getAnchorDragObject() const { return anchorDragObject_; }
    void setAnchorDragObject(Vec2 anchor) { anchorDragObject_ = anchor; }
    float getAnglePointer() const { return anglePointer_; }
    void setAnglePointer(float degrees) { anglePointer_ = degrees; }

    void setDurationMoveto(float seconds);
    void setDurationMoveToSmall(float seconds);
    void setDurationMoveBy(float seconds);
    float getDurationBaloon() const { return durationBaloon_; }
    void setDurationBaloon(float seconds) { durationBaloon_ = seconds; }

    // From the next wait or drag on. The first two are percentages of the window, the third of the hand's width.
    void setScalePercPointer(float percent) { scalePercPointer_ = percent; }
    void setScalePercBaloon(float percent) { scalePercBaloon_ = percent; }
    void setScalePercDragObject(float percent) { scalePercDragObject_ = percent; }

    /// While this is off the waits go on, but nothing is shown.
    bool getIsEnabled() const { return isEnabled_; }
    void setIsEnabled(bool enabled) { isEnabled_ = enabled; }
    bool getemitterEnabled() const { return emitterEnabled_; }
    void setemitterEnabled(bool sparkles) { emitterEnabled_ = sparkles; }
    bool getSoundEnabled() const { return soundEnabled_; }
    void setSoundEnabled(bool enabled) { soundEnabled_ = enabled; }
    bool getStopHintOnTouch() const { return stopHintOnTouch_; }
    void setStopHintOnTouch(bool stop) { stopHintOnTouch_ = stop; }
    // These two take effect when the node enters the stage.
    bool getDisableDispatcher() const { return disableDispatcher_; }
    void setDisableDispatcher(bool disable) { disableDispatcher_ = disable; }
    bool getNotPassThrough() const { return notPassThrough_; }
    void setNotPassThrough(bool swallow) { notPassThrough_ = swallow; }

    // The gestures, built but not run. Null when a frame animation is missing.
    Action* createAnimClick();
    Action* createAnimClickDown();
    Action* createAnimClickUp();
    Action* createAnimScratch();
    Action* createAnimClickDO();
    Action* createAnimClickDownDO();
    Action* createAnimClickUpDO();
    Action* createAnimScratchDO();
    Action* createAnimMove();
    Action* createAnimMoveTap();
    Action* createAnimTapMove();
    Action* createAnimMoveAndBack();
    Action* createAnimMove121();
    Action* createAnimMoveScratch();
    Action* createAnimDrag();
    Action* createAnimDrop();
    Action* createAnimDragDrop();
    Action* createAnimDragAndBack();
    Action* createAnimDrag121();
    Action* createAnimDragScratch();
    Action* createAnimCircularMove() { return loop(1); }
    Action* createAnimCircularRevMove() { return loop(-1); }
    Action* createAnimPointing();
    Action* createAnimOk() { return nod(); }
    Action* createAnimKo() { return nod(); }
    Action* createAnimAttenzione() { return nod(); }
    Action* createAnimBaloonEmpty() { return balloon("BaloonEmpty"); }
    Action* createAnimBaloonPark() { return balloon("BaloonPark"); }
    Action* createAnimBaloonBathroom() { return balloon("BaloonBathroom"); }
    Action* createAnimBaloonBedroom() { return balloon("BaloonBedroom"); }

    void showDragObject();
    void hideDragObject();
    void startEmitter();
    void stopEmitter();
    void createPlayEffect(const std::string& file);
    static bool isTransparentWithSprite(Sprite* sprite, Vec2 local);

private:
    static constexpr char HAND_ANIMATIONS[] = "HintManager_SheetAnimations.plist";
    static constexpr char BALLOON_ANIMATIONS[] = "Baloons_SheetAnimations.plist";
    static inline const Vec2 OFF_SCREEN{-100, -100};

    bool addSprites();
    void addEmitter();
    void resetSprites();
    void putAwayPointers();
    void replaceDragObject(Sprite* picture);
    Sprite* spriteForCurrentHint() const;
    bool touchesShownSprite(Vec2 world) const;

    Action* buildCurrentGesture();
    Action* effect(const char* file);
    Action* glideTo(Vec2 place) const;
    Action* rub() const;
    Action* rest() const;
    Action* loop(float direction);
    Action* nod() const;
    Action* balloon(const std::string& name);
    Vec2 halfHand() const;
    Vec2 startOfGesture() const;

    hintType currentHint_ = hintType::None;
    Vec2 origine_ = OFF_SCREEN;
    Vec2 destinazione_ = OFF_SCREEN;
    Selector pressed_;

    RefPtr<Sprite> pointerSprite_, balloonSprite_, dragObject_;
    std::array<RefPtr<Sprite>, 5> markerSprites_;
    WeakPtr<ParticleSystem> emitter_;
    WeakPtr<Sprite> shownNode_;
    RefPtr<TouchListener> touchListener_;

    float timeForHint_ = 15;
    float timeForHintShort_ = 2;
    bool firstWait_ = true;
    bool hintsDisabled_ = false;

    /// How long the hand or a marker takes to fade in and out.
    float fadeTimePointer_ = 1;
    /// How long a balloon ("baloon", as its pictures spell it) waits before it comes in, and takes to fade.
    float fadeTimeBaloon_ = 0.1f;
    /// The rest at the end of a move or a rub.
    float pauseAfterMove_ = 0.1f;
    /// Each of a marker's four turns as it nods.
    float rotationTime_ = 1;
    float durationMoveTo_ = 1.5f;
    float durationMoveToSmall_ = 1;
    float durationMoveBy_ = 1;
    float durationBaloon_ = 3;
    float scalePercPointer_ = 0;
    float scalePercBaloon_ = 0;
    float scalePercDragObject_ = 120;
    float anglePointer_ = 0;
    float angleDragObject_ = 0;
    Vec2 anchorDragObject_{0.5f, 0.5f};

    bool isEnabled_ = true;
    bool emitterEnabled_ = true;
    bool soundEnabled_ = true;
    bool stopHintOnTouch_ = true;
    bool disableDispatcher_ = false;
    bool notPassThrough_ = false;
};
