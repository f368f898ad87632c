#pragma once

#include "KORVO/services/KORVO_AudioEngine.h"
#include "KORVO/widgets/KORVO_TouchObject.h"

/// An actor of the mud fight that crosses the window on foot. Its pictures face left.
class Walker : public KORVO_TouchObject {
public:
    enum class Direction { Left = 0, Right = 1, None = 2 };

    /// Stops every sound effect.
    ~Walker() override;

    Direction getDirection() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }
    /// Of a calm walk, in points a second.
    float getVelocity() const { return velocity_; }
    void setVelocity(float velocity) { velocity_ = velocity; }

protected:
    static constexpr char SHEET[] = "frame_nonna.plist";
    static constexpr char ANIMATIONS[] = "frame_SheetAnimations.plist";
    static constexpr char WALK_SOUND[] = "footstep_walk.mp3";

    /// False when the frame does not load.
    bool initWalker(const std::string& frame, const std::string& walkAnimation);

    /// Starts from just beyond the edge that lies behind it, at its present height.
    void walkIn();
    /// Sets the speed and starts the footsteps. Gives the endless animation that keeps pace, for the caller to run.
    Action* stride(float speed, const char* footsteps);
    /// Plays a sound that `halt` cuts off.
    void utter(const char* file, bool loop = false);
    /// Stops its sound and its actions.
    void halt();

    /// One frame's step, which with a chance of `wobbleChance` also goes up or down by as much as `wobble`.
    void advance(float seconds, float wobbleChance, int wobble);
    bool hasLeftWindow() const;

    RefPtr<Animation> walkAnimation_;

private:
    Direction direction_ = Direction::None;
    float velocity_ = 100;
    float speed_ = 100;
    int footstepId_ = KORVO_AudioEngine::NO_SOUND;
};
