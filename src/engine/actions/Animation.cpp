/*
 * Plays lists of sprite frames as tweens, and keeps the animations read from property list files.
 * Both animate functions hand a list of frames, in order or reversed, to one helper that chooses
 * between a counted and an endless tween. The cache files its animations under the file they came
 * from, but looks them up by name across all loaded files. Loading a file brings in its sheets
 * first, because the frames are looked up by name.
 */
#include "engine/actions/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Composition.h"
#include "engine/actions/Tweens.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/PropertyList.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

using Frames = std::vector<RefPtr<SpriteFrame>>;

// The frames are copied into the action, so it can go on playing after the animation has changed
// or gone.
Action* showFrames(const Frames& frames, float frameSeconds, int loops, bool restore) {
    const float count = static_cast<float>(frames.size() * loops);
    return tween(count * frameSeconds, [=](Node& node) -> Pose {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        // Tested before `frames.back()`, which an empty list does not have.
        if (!sprite || frames.empty()) return nullptr;
        // With `restore`, the sprite's picture is read when the pose is made, not when the action
        // is built, and the reference keeps it alive until it is put back.
        const RefPtr<SpriteFrame> last = restore ? sprite->getSpriteFrame() : frames.back().get();
        return [=](float t) {
            // A step that lands on the start of a frame, as every step does for frames of one step, shows that frame
            // whatever the rounding.
            constexpr float ROUNDING = 1e-3f;
            // With 3 frames and 2 loops `count` is 6, so t = 0.5 gives index 3, the first frame of
            // the second round. An ease that draws back can take t below 0, and a negative number
            // must not be cast to size_t.
            const auto index = static_cast<size_t>(std::max(t, 0.0f) * count + ROUNDING);
            sprite->setSpriteFrame(t >= 1 ? last : frames[index % frames.size()]);
        };
    });
}

Action* play(const Animation& animation, const Frames& frames) {
    // One round is repeated without end. Restoring is off here, or the original picture would be
    // set at the end of each round.
    if (animation.getLoops() < 0) return forever(showFrames(frames, animation.getDelay(), 1, false));
    return showFrames(frames, animation.getDelay(), animation.getLoops(), animation.getRestoreOriginalFrame());
}

/// Rounds beyond this many would outlast any child's play, and a count beyond an int could not be counted at all.
constexpr float MOST_LOOPS = 1e6f;

/// No frame can show for less than a step; an endless animation of shorter frames would run more rounds a step than
/// the game could ever count.
float frameDelay(const PropertyList& entry) {
    const float delay = entry["delay"].number();
    // A NaN fails the comparison and so gives STEP_SECONDS too.
    return delay >= STEP_SECONDS ? delay : STEP_SECONDS;
}

/// Any negative number plays for ever.
int loopCount(const PropertyList& entry) {
    const float loops = entry["loops"].number(1);
    // A NaN would pass through the clamp, and casting it to int is undefined. Otherwise -5 becomes
    // -1, 2.7 becomes 2 and 5e9 becomes a million.
    return std::isnan(loops) ? 1 : static_cast<int>(std::clamp<float>(loops, Animation::ENDLESS, MOST_LOOPS));
}

Animation* readAnimation(const PropertyList& entry) {
    std::vector<SpriteFrame*> frames;
    for (const PropertyList& name : entry["frames"].items()) frames.push_back(spriteFrames().getOrNull(name.text()));
    auto* animation = Animation::create(frames, frameDelay(entry), loopCount(entry));
    animation->setRestoreOriginalFrame(entry["restoreOriginalFrame"].flag());
    return animation;
}

}  // namespace

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delay, int loops) {
    auto* animation = make<Animation>();
    for (SpriteFrame* frame : frames) {
        if (frame) animation->frames_.push_back(frame);
    }
    animation->delay_ = delay;
    animation->loops_ = loops;
    return animation;
}

Action* animate(const Animation* animation) {
    return animation ? play(*animation, animation->getFrames()) : nullptr;
}

Action* animateReversed(const Animation* animation) {
    if (!animation) return nullptr;
    return play(*animation, Frames(animation->getFrames().rbegin(), animation->getFrames().rend()));
}

bool AnimationCache::addFile(const std::string& file) {
    if (const auto loaded = files_.find(file); loaded != files_.end()) {
        // The animations are kept, but their sheets may have been unloaded since, so these are
        // added again.
        for (const std::string& sheet : loaded->second.sheets) spriteFrames().addSheet(sheet);
        return true;
    }
    std::string fault;
    const auto list = PropertyList::load(file, fault);
    if (!list) {
        log::missingAsset(file, fault);
        return false;
    }
    // The entry is made only once the file has loaded, so a file that failed is tried again at the
    // next call.
    File& contents = files_[file];
    for (const PropertyList& sheet : (*list)["sheets"].items()) {
        contents.sheets.push_back(sheet.text());
        spriteFrames().addSheet(sheet.text());
    }
    for (const PropertyList& entry : (*list)["animations"].items()) {
        Animation* animation = readAnimation(entry);
        // An animation left without frames is not stored, so a lookup treats it as missing and can
        // still find the name in another file.
        if (!animation->getFrames().empty()) contents.animations[entry.key()] = animation;
    }
    return true;
}

Animation* AnimationCache::find(const std::string& name) const {
    // The files are visited in the order of their paths, so when two have the same name, the path
    // that sorts first wins.
    for (const auto& [file, contents] : files_) {
        if (const auto found = contents.animations.find(name); found != contents.animations.end()) return found->second;
    }
    return nullptr;
}

Animation* AnimationCache::get(const std::string& name) const {
    if (Animation* animation = find(name)) return animation;
    log::missingAsset(name);
    return Animation::create({}, 0);
}

Animation* AnimationCache::get(const std::string& name, const std::string& file) {
    Animation* animation = getOrNull(name, file);
    return animation ? animation : Animation::create({}, 0);
}

Animation* AnimationCache::getOrNull(const std::string& name, const std::string& file) {
    if (!find(name)) addFile(file);
    Animation* animation = find(name);
    if (!animation) log::missingAsset(name);
    return animation;
}

AnimationCache& animations() {
    // Never deleted, so it stays usable while other static objects are destroyed at exit.
    static auto& instance = *new AnimationCache;
    return instance;
}

}  // namespace engine
