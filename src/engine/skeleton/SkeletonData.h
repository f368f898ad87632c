#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// Where a bone is within its parent, or a region within its bone.
struct Placement {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;

    Transform transform() const;
};

/// What a slot shows, or only outlines. Every kind is a list of vertices in its bone's space.
struct Attachment {
    enum class Type { Region, Mesh, BoundingBox, Other };

    Type type = Type::Other;
    /// A frame of the atlas; empty for what is not drawn.
    std::string picture;
    std::vector<Vec2> vertices;
    /// For each vertex, its place in the picture as fractions from the bottom left.
    std::vector<Vec2> uvs;
    std::vector<uint16_t> triangles;
    /// This many vertices, from the first, go round the outside.
    size_t hullLength = 0;
};

/// One number over time.
struct Timeline {
    using Curve = float (*)(float);

    struct Key {
        float time;
        float value;
        /// How the value goes from the key before to this one.
        Curve curve;
    };

    /// In order of time, and never empty.
    std::vector<Key> keys;

    /// Holds the first value before the first key and the last value after the last.
    float at(float time) const;
};

/// A skeleton file, as assets/README.md describes it. Every index in it is valid.
struct SkeletonData {
    static constexpr int NONE = -1;

    struct Bone {
        std::string name;
        /// Comes earlier in the list.
        int parent = NONE;
        Placement placement;
    };

    struct Slot {
        std::string name;
        int bone = 0;
        int attachment = NONE;
        float opacity = 1;
    };

    struct Clip {
        struct BoneTimeline {
            int bone;
            float Placement::*property;
            Timeline timeline;
        };
        struct SlotTimeline {
            int slot;
            Timeline timeline;
        };

        float duration = 0;
        std::vector<BoneTimeline> bones;
        std::vector<SlotTimeline> opacities;
        /// The values are indices of attachments.
        std::vector<SlotTimeline> attachments;
    };

    std::vector<Bone> bones;
    /// Back to front.
    std::vector<Slot> slots;
    std::vector<Attachment> attachments;
    std::map<std::string, Clip> animations;

    /// Nothing for text that is not a sound skeleton, with what is wrong with it in `fault`, in one line.
    static std::optional<SkeletonData> parse(const std::string& json, std::string& fault);
};

}  // namespace engine
