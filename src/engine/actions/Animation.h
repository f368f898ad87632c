#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Action.h"

namespace engine {

/// Pictures to be shown one after another. It keeps its frames when their sheet is unloaded.
class Animation : public Ref {
public:
    static constexpr int ENDLESS = -1;

    /// `delay` is in seconds a frame. Null frames are left out.
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delay, int loops = 1);

    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
    /// Null for an animation without frames, which a sprite's `setSpriteFrame` then ignores.
    SpriteFrame* getFirstFrame() const { return frames_.empty() ? nullptr : frames_.front().get(); }
    SpriteFrame* getLastFrame() const { return frames_.empty() ? nullptr : frames_.back().get(); }
    float getDelay() const { return delay_; }
    void setDelay(float seconds) { delay_ = seconds; }
    /// With 0 loops the animation jumps to its end.
    int getLoops() const { return loops_; }
    void setLoops(int loops) { loops_ = loops; }
    /// Whether the sprite gets back the picture that it had, instead of staying on the last frame.
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delay_ = 0;
    int loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

/// Actions for a sprite, which play the animation as it is set now. Null for a null animation.
Action* animate(const Animation* animation);
Action* animateReversed(const Animation* animation);

/// The animations of the animation files that are loaded, by name. Everyone who asks for a name shares one object.
class AnimationCache {
public:
    /// Also loads the file's sheets. Loading a file again costs nothing. False when the file does not load. A frame
    /// that no sheet has is logged as missing and left out of its animation.
    bool addFile(const std::string& file);
    /// Whoever holds one of its animations keeps it. The sheets stay loaded.
    void removeFile(const std::string& file) { files_.erase(file); }

    /// Null when no loaded file has the animation; `get` logs it as missing, once, and gives an animation without
    /// frames, which plays in no time and changes nothing.
    Animation* find(const std::string& name) const;
    Animation* get(const std::string& name) const;
    /// Loads `file` first if the animation is not there yet.
    Animation* get(const std::string& name, const std::string& file);
    /// As `get`, but null for an animation that is missing, for what is left out without it.
    Animation* getOrNull(const std::string& name, const std::string& file);

private:
    struct File {
        std::vector<std::string> sheets;
        std::map<std::string, RefPtr<Animation>> animations;
    };

    std::map<std::string, File> files_;
};

AnimationCache& animations();

}  // namespace engine
