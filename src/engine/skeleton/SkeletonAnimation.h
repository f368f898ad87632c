#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

/// Shows a skeleton, with its origin at the node's position, and plays its animations while on stage.
class SkeletonAnimation : public Node {
public:
    using CompleteListener = std::function<void(int track)>;

    /// Null when a file is missing or broken, or the atlas lacks a picture.
    static SkeletonAnimation* create(const std::string& jsonFile, const std::string& atlasFile);
    explicit SkeletonAnimation(SkeletonData data) : skeleton_(std::move(data)) {}

    /// Replaces what the track plays; higher tracks override lower ones. False for an animation that the file lacks.
    bool setAnimation(int track, const std::string& name, bool loop);
    /// Called each time a track reaches its end. One that does not loop then holds its last pose.
    void setCompleteListener(CompleteListener listener) { onComplete_ = std::move(listener); }

    const Skeleton& getSkeleton() const { return skeleton_; }
    /// Round what is drawn in the present pose.
    Rect getBoundingBox() const override { return transformed(skeleton_.bounds(), getNodeToParentTransform()); }

    void onEnter() override;
    void update(float seconds) override;

protected:
    void draw(DrawList& list, const Transform& toWorld) override;

private:
    struct Track {
        const SkeletonData::Clip* clip = nullptr;
        bool loop = false;
        bool finished = false;
        float time = 0;

        /// True when the end was reached.
        bool advance(float seconds);
    };

    bool loadPictures(const std::string& atlasFile);
    void pose();

    Skeleton skeleton_;
    std::map<std::string, RefPtr<SpriteFrame>> pictures_;
    std::map<int, Track> tracks_;
    CompleteListener onComplete_;
};

}  // namespace engine
