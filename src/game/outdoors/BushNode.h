#pragma once

#include "game/outdoors/Walker.h"

/// A bush that walks into the mud fight and sits down. The child inside rises, throws and sinks, and the bush walks on.
class BushNode : public Walker {
public:
    enum class bushState { Idle = 0, WalkingIn = 10, ChildUp = 11, WalkingOut = 12, ChildHit = 13 };
    enum class childState { Rising = 0, Up = 1, Throwing = 2, Down = 3, DownAfterHit = 4, None = 5 };
    using bushDirection = Direction;

    /// With one of six children, at random. Null when a picture does not load.
    static BushNode* createBush() { return makeAndInit<BushNode>(); }
    bool init();
    ~BushNode() override;

    void update(float seconds) override;
    void changeState(bushState state);
    void changeStateInternal(childState state) { childState_ = state; }

    bushState getState() const { return state_; }
    childState getChildState() const { return childState_; }
    /// Set when the child throws, and cleared by the page when it has made the throw.
    bool getLaunched() const { return launched_; }
    void setLaunched(bool launched) { launched_ = launched; }
    void setlaunched() { launched_ = true; }

private:
    bool addKid(int type);
    void chooseStop();
    bool isPastStop(float x) const;
    void raiseKid();
    void hitKid();
    Action* sinkKid(float rest, childState then);
    void walkOut();

    bushState state_ = bushState::Idle;
    childState childState_ = childState::None;
    bool launched_ = false;
    /// Counted from the edge where it comes in.
    int stopX_ = 0;

    Sprite* kid_ = nullptr;
    Vec2 kidRest_{0, 0}, kidUp_{0, 0};
    WeakPtr<Sprite> mud_;
    RefPtr<Animation> standUpAnimation_, preThrowAnimation_, throwAnimation_, hitAnimation_;
};
