/*
 * Writes small skeleton descriptions as JSON text, loads them through the node's factory and
 * checks what is shown, which animation ends are reported and where a touch counts as a hit. The
 * descriptions share one file name, so one lasts on disk only until the next is added. The
 * skeleton has a single slot on an arm 100 to the right of the node, and offsets and expected
 * places are worked out from that.
 */
#include <gmock/gmock.h>

#include "KORVO/widgets/KORVO_SkeletonNode.h"
#include "engine/platform/Files.h"
#include "support/EngineTest.h"

namespace {

const Vec2 ORIGIN(300, 400);

class SkeletonNodeTest : public EngineTest {
protected:
    // A refused description comes back as null, which is what the test of broken files compares
    // with.
    KORVO_SkeletonNode* add(const std::string& json) {
        const std::string path = files::writableDirectory() + "skeleton.json";
        files::write(path, json);
        auto* node = KORVO_SkeletonNode::create(path, "LogoSpine.atlas");
        if (node) node->setPosition(ORIGIN);
        scene()->addChild(node);
        return node;
    }

    /// One slot with that attachment, on an arm that starts 100 right of the origin.
    static std::string showing(const std::string& attachment, const std::string& animations = "{}") {
        // Both arguments are pasted in as raw JSON, so they must be complete objects. The slot
        // names "thing", the one key under attachments, so the attachment is on show before an
        // animation starts.
        return R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100}],
                   "slots": [{"name": "hand", "bone": "arm", "attachment": "thing"}],
                   "attachments": {"thing": )" +
               attachment + R"(}, "animations": )" + animations + "}";
    }

    static bool hits(const KORVO_SkeletonNode* node, Vec2 offset) {
        return node->skeletonContainsTouch({.location = ORIGIN + offset});
    }
};

constexpr char SQUARE[] = R"({"type": "region", "picture": "logo_blob.png", "width": 80, "height": 80})";

TEST_F(SkeletonNodeTest, TracksMoveChildBonesAndReportEachEnd) {
    // The root turns by 90 degrees in one second. The blink is 0.75 s long and shows nothing from
    // 0.6 s on.
    SkeletonAnimation* skeleton = add(showing(SQUARE, R"({
        "turn": {"bones": {"root": {"rotation": [[0, 0], [1, 90]]}}},
        "blink": {"slots": {"hand": {"attachment": [[0, "thing"], [0.6, null], [0.75, "thing"]]}}}})"))
                                      ->getSkeleton();
    std::vector<int> ended;
    skeleton->setCompleteListener([&](int track) { ended.push_back(track); });
    EXPECT_FALSE(skeleton->setAnimation(0, "dance", false));
    skeleton->setAnimation(0, "turn", false);
    skeleton->setAnimation(1, "blink", true);

    wait(0.5f);
    // Halfway through the turn the arm stands at 45 degrees: 100 * cos 45 = 70.7 on both axes,
    // with y negative because a positive rotation is clockwise. The box is measured from the node,
    // not from the window.
    EXPECT_TRUE(isNear(skeleton->getBoundingBox().centre(), {70.7f, -70.7f}, 3));
    wait(0.2f);
    // At 0.7 s the blink is between 0.6 and 0.75, so the slot has no attachment.
    EXPECT_TRUE(skeleton->getBoundingBox().isEmpty());
    wait(1.7f);
    // By 2.4 s the looping blink has ended at 0.75, 1.5 and 2.25 s, and the turn once, at 1 s.
    EXPECT_THAT(ended, testing::ElementsAre(1, 0, 1, 1));
    // A finished track that does not loop keeps its last pose, here the full 90 degrees.
    EXPECT_TRUE(isNear(skeleton->getBoundingBox().centre(), {0, -100}));
    EXPECT_NE(pixelAt(ORIGIN + Vec2(0, -100)), pixelAt(ORIGIN + Vec2(100, 0)));
}

TEST_F(SkeletonNodeTest, BrokenFilesGiveNoNode) {
    // In order: an empty file, a list at the top, text cut short, a bone that is its own parent,
    // an unknown picture, a triangle that uses vertex 1 of a single vertex, a hull longer than the
    // vertex list, and a timeline without keys.
    for (const std::string& json : {
             std::string(),
             std::string("[1, 2]"),
             showing(SQUARE).substr(0, 90),
             std::string(R"({"bones": [{"name": "loop", "parent": "loop"}]})"),
             showing(R"({"type": "region", "picture": "unknown.png"})"),
             showing(R"({"type": "mesh", "vertices": [[0, 0]], "uvs": [[0, 0]], "triangles": [0, 0, 1]})"),
             showing(R"({"type": "mesh", "vertices": [[0, 0]], "uvs": [[0, 0]], "hull": 2})"),
             showing(SQUARE, R"({"a": {"bones": {"arm": {"x": []}}}})"),
         }) {
        EXPECT_EQ(add(json), nullptr) << json;
    }
}

TEST_F(SkeletonNodeTest, SlotsAreHitInsideTheirOutlineHoweverManyVerticesItHas) {
    std::string ring;
    for (int i = 0; i < 5000; ++i) {
        const Vec2 corner = transformed(Vec2(1000, 0), rotation(i * 360.0f / 5000));
        ring += format("%s[%f, %f]", i ? "," : "", corner.x, corner.y);
    }
    // Offsets count from the node, so 100 comes off x first. The turned square reaches 56.6 along
    // the axes: (50, 1) is inside it though outside an upright square, and (35, 35) is the
    // reverse.
    const struct {
        std::string attachment;
        // In the mesh, (5, 40) lies in the hull but not in the one triangle, so the outline
        // decides; (60, 60) is in the hull's box but beyond its slope. In the ring, (700, 600) is
        // 922 from the centre and (800, 800) is 1131, against a radius of 1000.
        Vec2 inside, outside;
    } cases[] = {
        {R"({"type": "region", "picture": "logo_blob.png", "width": 80, "height": 80, "rotation": 45})",
         {150, 1},
         {135, 35}},
        {R"({"type": "mesh", "picture": "logo_blob.png", "hull": 3, "triangles": [0, 1, 3],
             "vertices": [[0, 0], [90, 0], [0, 90], [20, 20]], "uvs": [[0, 0], [1, 0], [0, 1], [0.2, 0.2]]})",
         {105, 40},
         {160, 60}},
        {R"({"type": "boundingbox", "vertices": [)" + ring + "]}", {800, 600}, {900, 800}},
    };
    for (const auto& [attachment, inside, outside] : cases) {
        KORVO_SkeletonNode* node = add(showing(attachment));
        node->setCheckSingleSlots(true);
        EXPECT_TRUE(hits(node, inside)) << attachment.substr(0, 20);
        EXPECT_FALSE(hits(node, outside)) << attachment.substr(0, 20);
    }

    // The point tried is inside this triangle, so only the type of the attachment can make it a
    // miss.
    KORVO_SkeletonNode* other = add(showing(R"({"type": "path", "vertices": [[-9, -9], [9, -9], [0, 9]]})"));
    other->setCheckSingleSlots(true);
    EXPECT_FALSE(hits(other, {100, 0}));
}

TEST_F(SkeletonNodeTest, FollowsOneFingerAndReleasesOnlyInside) {
    KORVO_SkeletonNode* node = add(showing(SQUARE));
    std::string heard;
    node->setSelectorPressed([&](Ref*) { heard += 'p'; });
    node->setSelectorReleased([&](Ref*) { heard += 'r'; });
    node->setSelectorCancelled([&](Ref*) { heard += 'c'; });
    const Vec2 on = ORIGIN + Vec2(100, 0);

    player().down(on);
    // A second finger on the same spot adds nothing while the first is held.
    player().tap(on, 1);
    player().up();
    EXPECT_EQ(std::exchange(heard, ""), "pr");

    // The finger lifts 100 left of the square's centre, and the square reaches only 40, so there
    // is a press without a release.
    player().drag(on, ORIGIN, 0.1f);
    player().down(on);
    dispatcher().cancelAllTouches();
    EXPECT_EQ(std::exchange(heard, ""), "ppc");

    // With the check off, the same drag does release; the hidden node then ignores the tap.
    node->setDisableCheckTouchInside(true);
    player().drag(on, ORIGIN, 0.1f);
    node->setVisible(false);
    player().tap(on);
    EXPECT_EQ(heard, "pr");
}

}  // namespace
