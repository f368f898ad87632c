#include "KORVO/widgets/KORVO_TouchObject.h"
#include "engine/platform/KeyValueStore.h"
#include "game/child/CharacterNode.h"
#include "support/EngineTest.h"

namespace {

/// Small hands miss small targets: whatever a child presses is at least this share of the window's width across.
constexpr float LEAST_SHARE_OF_WIDTH = 0.045f;

/// The child, or a hand at the sink, is pressed as a whole: its eyes and stains are no targets of their own.
bool isPartOfALargerTarget(const Node* node) {
    for (node = node->getParent(); node; node = node->getParent())
        if (dynamic_cast<const CharacterNode*>(node) || dynamic_cast<const KORVO_TouchObject*>(node)) return true;
    return false;
}

class TouchSizeTest : public GameTest, public testing::WithParamInterface<std::tuple<Size, int>> {
protected:
    TouchSizeTest() : GameTest({.size = std::get<0>(GetParam()), .language = "en"}) {}
};

TEST_P(TouchSizeTest, EverythingAChildPressesIsLargeEnough) {
    const float least = LEAST_SHARE_OF_WIDTH * std::get<0>(GetParam()).width;
    store().setInt("TUTORIAL_STATE", 11);
    play("page " + std::to_string(std::get<1>(GetParam())) + "\nwait 4");
    const Rect window{{0, 0}, stage().windowSize()};
    for (const auto& sight : Player::pictures()) {
        if (!dynamic_cast<const KORVO_TouchObject*>(sight.node) || isPartOfALargerTarget(sight.node)) continue;
        if (!window.intersects(sight.box)) continue;
        const float across = std::min(sight.box.size.width, sight.box.size.height);
        EXPECT_GE(across, least) << sight.name << " on " << Player::page();
    }
}

INSTANTIATE_TEST_SUITE_P(PagesAndBands, TouchSizeTest,
                         testing::Combine(testing::Values(Size{768, 1024}, Size{640, 960}, Size{720, 1280},
                                                          Size{720, 1560}),
                                          testing::Range(0, 10)));

}  // namespace
