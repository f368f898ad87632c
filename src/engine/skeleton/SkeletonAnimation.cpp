/*
 * Loads a skeleton with its pictures, poses it afresh at each update from the clips on its tracks,
 * and draws the attachments shown as meshes. An update moves the tracks on, then poses, then calls
 * the listener, which thus finds the skeleton in its new pose.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

SkeletonAnimation* SkeletonAnimation::create(const std::string& jsonFile, const std::string& atlasFile) {
    const auto text = files::read(jsonFile);
    std::string fault;
    auto data = text ? SkeletonData::parse(*text, fault) : std::nullopt;
    if (!data) {
        // `fault` is still empty when the file could not be read, and holds the complaint when it
        // could not be parsed.
        log::missingAsset(jsonFile, fault);
        return nullptr;
    }
    auto* animation = make<SkeletonAnimation>(std::move(*data));
    return animation->loadPictures(atlasFile) ? animation : nullptr;
}

bool SkeletonAnimation::loadPictures(const std::string& atlasFile) {
    // The cache lasts only for this call; the references in `pictures_` keep the frames that are
    // needed.
    SpriteFrameCache atlas;
    if (!atlas.addSheet(atlasFile)) return false;
    for (const Attachment& attachment : skeleton_.data().attachments) {
        if (attachment.picture.empty()) continue;
        SpriteFrame* frame = atlas.getOrNull(attachment.picture);
        if (!frame) return false;
        pictures_[attachment.picture] = frame;
    }
    return true;
}

bool SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    const auto& animations = skeleton_.data().animations;
    if (!animations.contains(name)) {
        log::missingAsset(name);
        return false;
    }
    // The clip is not copied: the pointer holds because `skeleton_` keeps its data unchanged for
    // the node's life. A new `Track` also starts again from time 0.
    tracks_[track] = {.clip = &animations.at(name), .loop = loop};
    pose();
    return true;
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

bool SkeletonAnimation::Track::advance(float seconds) {
    if (finished) return false;
    time += seconds;
    if (time < clip->duration) return false;
    finished = !loop;
    // The remainder is kept so that loops do not drift: in a clip of 2 seconds, 2.15 goes on from
    // 0.15. A length of 0 is left out, as `fmod` would give NaN.
    if (loop && clip->duration > 0) time = std::fmod(time, clip->duration);
    return true;
}

void SkeletonAnimation::update(float seconds) {
    std::vector<int> completed;
    for (auto& [index, track] : tracks_) {
        if (track.advance(seconds)) completed.push_back(index);
    }
    pose();
    // Called after the loop over `tracks_`, since a listener may add a track with `setAnimation`.
    // The copy lets it replace itself while it runs.
    for (const int index : completed) {
        if (const CompleteListener listener = onComplete_) listener(index);
    }
}

void SkeletonAnimation::pose() {
    skeleton_.setToSetupPose();
    // The map runs from the lowest track to the highest, so the higher one writes last and wins.
    for (const auto& [index, track] : tracks_) skeleton_.apply(*track.clip, track.time);
    skeleton_.updateWorldTransforms();
}

void SkeletonAnimation::draw(DrawList& list, const Transform& toWorld) {
    std::vector<Vec2> positions;
    std::vector<MeshVertex> vertices;
    for (size_t slot = 0; slot < skeleton_.slotCount(); ++slot) {
        const Attachment* attachment = skeleton_.attachment(slot);
        if (!attachment || !pictures_.contains(attachment->picture)) continue;
        const SpriteFrame* frame = pictures_.at(attachment->picture);

        skeleton_.computeWorldVertices(slot, positions);
        vertices.clear();
        for (size_t i = 0; i < positions.size(); ++i) {
            // Turns v over: 0, at a region's low corners, becomes 1 within the frame's part of the
            // texture.
            vertices.push_back({positions[i], frame->uv().at(attachment->uvs[i].x, 1 - attachment->uvs[i].y)});
        }
        const Color4 color = getDisplayedColor() * withAlpha(WHITE, Color4F::toByte(skeleton_.opacity(slot)));
        list.addMesh({frame->texture()}, toWorld, vertices, attachment->triangles, color);
    }
}

}  // namespace engine
