/*
 * Reads a skeleton from JSON into lists that refer to each other by index, and evaluates the
 * timelines of its clips. The reader takes bones, attachments, slots and animations in that order,
 * because each part looks up names that earlier ones have registered. Whatever is wrong is thrown
 * from where it is found and caught in `parse`, so a caller gets a whole skeleton or none.
 */
#include "engine/skeleton/SkeletonData.h"

#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/core/Text.h"

namespace engine {
namespace {

// A curve turns the share of time passed between two keys into the share of the change in value.
// This one stays at 0, so the first key's value holds until the next key.
float atTheEnd(float) {
    return 0;
}

// Halfway between two keys, "in" gives 0.25, "out" 0.75 and "inOut" 0.5.
const std::map<std::string, Timeline::Curve> CURVES = {
    {"", [](float t) { return t; }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"inOut", [](float t) { return t * t * (3 - 2 * t); }},
    {"step", atTheEnd},
};

// Serves both the placements and the bone timelines, so a name added here can be set and animated.
const std::map<std::string, float Placement::*> PROPERTIES = {
    {"x", &Placement::x},           {"y", &Placement::y},           {"rotation", &Placement::rotation},
    {"scaleX", &Placement::scaleX}, {"scaleY", &Placement::scaleY},
};

void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

template <class Value>
Value lookUp(const std::map<std::string, Value>& known, const std::string& name) {
    // Checked first so that the complaint can say which name was not found.
    require(known.contains(name), "unknown name \"" + name + "\"");
    return known.at(name);
}

Placement readPlacement(const Json::Value& json) {
    Placement placement;
    // A field that the file lacks keeps the default that `Placement` gives it.
    for (const auto& [name, property] : PROPERTIES) placement.*property = json.get(name, placement.*property).asFloat();
    return placement;
}

std::vector<Vec2> readPoints(const Json::Value& json) {
    std::vector<Vec2> points;
    for (const Json::Value& point : json) points.emplace_back(point[0].asFloat(), point[1].asFloat());
    return points;
}

Attachment readRegion(const Json::Value& json) {
    Attachment region{.type = Attachment::Type::Region,
                      .picture = json["picture"].asString(),
                      .vertices = {},
                      .uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                      .triangles = {0, 1, 2, 0, 2, 3},
                      .hullLength = 4};
    const Vec2 size(json["width"].asFloat(), json["height"].asFloat());
    const Transform placed = readPlacement(json).transform();
    // The uv corners serve as the corners of a box centred on the placement: for a size of 100 by
    // 40, (1, 0) becomes (0.5, -0.5) and then (50, -20), before it is placed.
    for (const Vec2& corner : region.uvs) region.vertices.push_back(transformed((corner - 0.5f) * size, placed));
    return region;
}

Attachment readMesh(const Json::Value& json) {
    Attachment mesh{.type = Attachment::Type::Mesh,
                    .picture = json["picture"].asString(),
                    .vertices = readPoints(json["vertices"]),
                    .uvs = readPoints(json["uvs"]),
                    .triangles = {},
                    .hullLength = json["hull"].asUInt()};
    for (const Json::Value& corner : json["triangles"]) {
        // Corners are indices into `vertices`: a mesh of 4 takes 0 to 3.
        require(corner.asUInt() < mesh.vertices.size(), "a triangle names a vertex that the mesh lacks");
        mesh.triangles.push_back(static_cast<uint16_t>(corner.asUInt()));
    }
    // `SkeletonAnimation::draw` reads the uvs by the index of the vertex, so the two lists must be
    // of one length.
    require(mesh.uvs.size() == mesh.vertices.size() && mesh.hullLength <= mesh.vertices.size() &&
                mesh.triangles.size() % 3 == 0,
            "the lists of a mesh do not match");
    return mesh;
}

Attachment readAttachment(const Json::Value& json) {
    const std::string type = json["type"].asString();
    if (type == "region") return readRegion(json);
    if (type == "mesh") return readMesh(json);
    // A type other than these two has no picture and is not drawn, but still gets an entry, so
    // that slots can name it.
    Attachment unseen;
    if (type == "boundingbox") {
        unseen.type = Attachment::Type::BoundingBox;
        unseen.vertices = readPoints(json["vertices"]);
        unseen.hullLength = unseen.vertices.size();
    }
    return unseen;
}

Timeline::Key numberKey(const Json::Value& key) {
    // Time, value and curve, in that order. The curve shapes the stretch from this key to the
    // next.
    return {key[0].asFloat(), key[1].asFloat(), lookUp(CURVES, key[2].asString())};
}

/// Lengthens the clip to hold the timeline.
template <class ReadKey>
Timeline readTimeline(const Json::Value& json, SkeletonData::Clip& clip, ReadKey readKey) {
    Timeline timeline;
    for (const Json::Value& key : json) timeline.keys.push_back(readKey(key));
    // `Timeline::at` searches the keys by time and reads one beside the place found, so it needs
    // them sorted and at least one. Two keys at the same time are allowed, and make a jump.
    require(!timeline.keys.empty() && std::ranges::is_sorted(timeline.keys, {}, &Timeline::Key::time),
            "a timeline is empty or out of order");
    clip.duration = std::max(clip.duration, timeline.keys.back().time);
    return timeline;
}

/// Turns the names in the file into indices. Throws on the first thing that is wrong.
class Reader {
public:
    SkeletonData read(const Json::Value& root) {
        for (const Json::Value& bone : root["bones"]) addBone(bone);
        require(!data_.bones.empty(), "there are no bones");
        // JsonCpp gives no member names for null, so a file may leave out its attachments or its
        // animations.
        for (const std::string& name : root["attachments"].getMemberNames()) {
            attachments_[name] = static_cast<int>(data_.attachments.size());
            data_.attachments.push_back(readAttachment(root["attachments"][name]));
        }
        for (const Json::Value& slot : root["slots"]) addSlot(slot);
        for (const std::string& name : root["animations"].getMemberNames()) {
            // Both calls fill the same clip, whose duration ends up as the last key time of its
            // longest timeline.
            readBoneTimelines(root["animations"][name]["bones"], data_.animations[name]);
            readSlotTimelines(root["animations"][name]["slots"], data_.animations[name]);
        }
        return std::move(data_);
    }

private:
    void addBone(const Json::Value& json) {
        const std::string name = json["name"].asString();
        // The parent is looked up before this bone is registered, so its index is always the lower
        // one. `Skeleton::updateWorldTransforms` depends on that.
        data_.bones.push_back({name, indexOrNone(bones_, json["parent"]), readPlacement(json)});
        bones_[name] = static_cast<int>(data_.bones.size()) - 1;
    }

    void addSlot(const Json::Value& json) {
        const std::string name = json["name"].asString();
        slots_[name] = static_cast<int>(data_.slots.size());
        // A slot must name a known bone, but may lack an attachment, and is opaque unless the file
        // says otherwise.
        data_.slots.push_back({name, lookUp(bones_, json["bone"].asString()),
                               indexOrNone(attachments_, json["attachment"]), json.get("opacity", 1).asFloat()});
    }

    void readBoneTimelines(const Json::Value& json, SkeletonData::Clip& clip) const {
        for (const std::string& bone : json.getMemberNames()) {
            for (const std::string& property : json[bone].getMemberNames()) {
                clip.bones.push_back({lookUp(bones_, bone), lookUp(PROPERTIES, property),
                                      readTimeline(json[bone][property], clip, numberKey)});
            }
        }
    }

    void readSlotTimelines(const Json::Value& json, SkeletonData::Clip& clip) const {
        // Attachments are timed as numbers, with null as `NONE`. The curve that stays at 0 keeps
        // `Timeline::at` from blending two indices into a third.
        const auto attachmentKey = [this](const Json::Value& key) {
            return Timeline::Key{key[0].asFloat(), static_cast<float>(indexOrNone(attachments_, key[1])), atTheEnd};
        };
        for (const std::string& name : json.getMemberNames()) {
            const int slot = lookUp(slots_, name);
            // A JSON value counts as true unless it is null: a missing list is passed over, while
            // an empty one goes on to `readTimeline` and is refused.
            if (const Json::Value& keys = json[name]["opacity"]) {
                clip.opacities.push_back({slot, readTimeline(keys, clip, numberKey)});
            }
            if (const Json::Value& keys = json[name]["attachment"]) {
                clip.attachments.push_back({slot, readTimeline(keys, clip, attachmentKey)});
            }
        }
    }

    static int indexOrNone(const std::map<std::string, int>& known, const Json::Value& name) {
        // Null, or no entry at all, means none; a name that is given must be known.
        return name.isNull() ? SkeletonData::NONE : lookUp(known, name.asString());
    }

    SkeletonData data_;
    std::map<std::string, int> bones_, slots_, attachments_;
};

}  // namespace

Transform Placement::transform() const {
    // The rightmost acts first: scale, then turn, then move. `engine::` is needed because the
    // member `rotation` hides the function.
    return translation({x, y}) * engine::rotation(rotation) * scaling({scaleX, scaleY});
}

// Before the first key its value holds, and after the last key that one's. Between keys (1, 10)
// and (3, 20) on a straight curve, time 2.5 is 0.75 of the way and gives 17.5.
float Timeline::at(float time) const {
    // Finds the first key later than `time`, so a time that falls on a key takes that key's value.
    // It also keeps the divisor below above 0, even where keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    return std::lerp(last.value, next->value, next->curve((time - last.time) / (next->time - last.time)));
}

std::optional<SkeletonData> SkeletonData::parse(const std::string& json, std::string& fault) {
    try {
        Json::Value root;
        // Malformed text throws here, and so ends in the same catch as the reader's complaints.
        std::istringstream(json) >> root;
        return Reader().read(root);
    } catch (const std::exception& thrown) {
        fault = excerpt(oneLine(thrown.what()), 200);
        return std::nullopt;
    }
}

}  // namespace engine
