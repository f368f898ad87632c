#pragma once

#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// A skeleton in one pose. "World" is the space that its root bones lie in.
class Skeleton {
public:
    explicit Skeleton(SkeletonData data);

    const SkeletonData& data() const { return data_; }

    /// A pose is made by going back to the file's, applying clips, and updating the world transforms.
    void setToSetupPose();
    /// Overwrites what the clip has timelines for.
    void apply(const SkeletonData::Clip& clip, float time);
    void updateWorldTransforms();

    size_t slotCount() const { return slots_.size(); }
    /// Null for an empty slot.
    const Attachment* attachment(size_t slot) const;
    float opacity(size_t slot) const { return slots_[slot].opacity; }
    /// Replaces the buffer's content with the vertices of the slot's attachment, however many there are.
    void computeWorldVertices(size_t slot, std::vector<Vec2>& buffer) const;
    /// The box round everything that is drawn.
    Rect bounds() const;

private:
    SkeletonData data_;
    std::vector<SkeletonData::Bone> bones_;
    std::vector<SkeletonData::Slot> slots_;
    std::vector<Transform> world_;
};

}  // namespace engine
