#pragma once

#include <functional>

#include "KORVO/widgets/KORVO_TouchObject.h"

/// The pictures and moves of the "nemico", who leans in at an edge of the park. He is aiming, laughing or hit; only
/// while aiming can he be pressed. The park decides when he comes and what follows.
class Prankster : public Node {
public:
    /// `onPress` is given the finger's place, since he swallows the touch.
    static Prankster* create(std::function<void(Vec2)> onPress) { return makeAndInit<Prankster>(std::move(onPress)); }
    bool init(std::function<void(Vec2)> onPress);

    /// Takes his place beyond the left or the right edge, at random, with the frame `thing` in his spoon.
    void lurk(const std::string& thing, float height, float y);
    /// Pops in, calls `onThrow` after a while, and `onGone` when his time is over.
    void visit(Action* onThrow, Action* onGone);
    void showLaughing();
    /// Ends the visit: he turns into the hit picture `pose`, from 2 to 4, and calls `onGone` a little later.
    void getHit(int pose, Action* onGone);
    /// Stops whatever he is doing and takes him out of sight.
    void putAway();

    bool isAimingAt(Vec2 world) const { return aiming_->isVisible() && aiming_->containsTouchLocation(world); }

private:
    void holdThing(const std::string& thing);
    void takeAimingPlace(Sprite* pose) const;
    void removeHitPose();

    RefPtr<KORVO_TouchObject> aiming_, laughing_;
    WeakPtr<Sprite> hit_;
    /// The window's edge, where he stops.
    Vec2 edge_{0, 0};
    /// Where the "nemico", the enemy, waits out of sight: the window's middle negated, beyond its bottom left corner.
    Vec2 nemicoHidden_{0, 0};
};
