#include "engine/platform/Device.h"
#include "engine/render/TextureCache.h"
#include "support/EngineTest.h"

namespace {

class SplashTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(SplashTest, HandsOverAfterItsTimelineAndFadesOnlyOnNewerDevices) {
    engine::setApiLevel(GetParam());
    ASSERT_TRUE(player().waitUntil([] { return Player::page() == "MainPage"; }, 20));
    EXPECT_NEAR(player().secondsPlayed(), 0.5 + 2.6 + 1 + 0.3 + 4.5, 0.2);
    EXPECT_EQ(engine::dispatcher().isDelivering(), GetParam() <= 22);
    player().wait(0.6f);
    EXPECT_TRUE(engine::dispatcher().isDelivering());
    EXPECT_EQ(engine::textures().find("splash_4_3.jpg"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(ApiLevels, SplashTest, testing::Values(22, 23));

}  // namespace
