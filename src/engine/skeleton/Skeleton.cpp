/*
 * Poses working copies of the bones and slots, while `data_` keeps the file's own pose to go back
 * to. World transforms are derived from the copies, so a moved bone shows in the vertices and
 * bounds only after `updateWorldTransforms`.
 */
#include "engine/skeleton/Skeleton.h"

namespace engine {

Skeleton::Skeleton(SkeletonData data) : data_(std::move(data)) {
    setToSetupPose();
    updateWorldTransforms();
}

void Skeleton::setToSetupPose() {
    bones_ = data_.bones;
    slots_ = data_.slots;
}

void Skeleton::apply(const SkeletonData::Clip& clip, float time) {
    for (const auto& [bone, property, timeline] : clip.bones) bones_[bone].placement.*property = timeline.at(time);
    for (const auto& [slot, timeline] : clip.opacities) slots_[slot].opacity = timeline.at(time);
    // The keys of these timelines hold their value until the next key, so the float is always a
    // whole index or `NONE`.
    for (const auto& [slot, timeline] : clip.attachments) slots_[slot].attachment = static_cast<int>(timeline.at(time));
}

void Skeleton::updateWorldTransforms() {
    world_.clear();
    for (const SkeletonData::Bone& bone : bones_) {
        // `world_` holds only the bones already passed, so a parent must stand before its children
        // in the list.
        const Transform parent = bone.parent == SkeletonData::NONE ? IDENTITY : world_[bone.parent];
        world_.push_back(parent * bone.placement.transform());
    }
}

const Attachment* Skeleton::attachment(size_t slot) const {
    const int index = slots_[slot].attachment;
    return index == SkeletonData::NONE ? nullptr : &data_.attachments[index];
}

void Skeleton::computeWorldVertices(size_t slot, std::vector<Vec2>& buffer) const {
    buffer.clear();
    const Attachment* shown = attachment(slot);
    if (!shown) return;
    for (const Vec2& vertex : shown->vertices) buffer.push_back(transformed(vertex, world_[slots_[slot].bone]));
}

Rect Skeleton::bounds() const {
    std::optional<Rect> box;
    std::vector<Vec2> vertices;
    for (size_t slot = 0; slot < slotCount(); ++slot) {
        if (!attachment(slot) || attachment(slot)->picture.empty()) continue;
        computeWorldVertices(slot, vertices);
        // Starting from the first vertex, not from an empty box, keeps the origin out of the
        // bounds when nothing is drawn there.
        for (const Vec2& vertex : vertices) box = box ? box->united({vertex, {}}) : Rect(vertex, {});
    }
    return box.value_or(Rect());
}

}  // namespace engine
