/*
 * Runs the zoom between a page and a house in its background, first arriving and then leaving, and
 * checks the picture at both ends of each trip. Each page sits in a scene of its own, and
 * startTransaction() is given the scene to change to. Touches and the Back key are off on the way
 * and return on the page arrived at, and the shared currentDirection goes back to None.
 */
#include "game/ChildTest.h"

using Direction = ZoomLayer::enDirection;

namespace {

class Place : public ZoomLayer {
public:
    int departures = 0;
    // Counts how often a departure really begins.
    void startingToState2() override { ++departures; }
};

}  // namespace

class ZoomLayerTest : public ChildTest {
protected:
    template <class Page>
    static Page* pageInScene() {
        auto* page = makeAndInit<Page>();
        page->setEnablePageLayerAnimationOnEnter(false);
        page->setManuallyManageKeyBackAndDispatcher(true);
        Scene::create()->addChild(page);
        return page;
    }

    static Scene* sceneOf(Node* page) { return static_cast<Scene*>(page->getParent()); }
};

TEST_F(ZoomLayerTest, ATripOutAndBackIsOneMoveOfTheCamera) {
    auto* place = pageInScene<Place>();
    Sprite* background = addBlock({0, 0, 768, 1024}, {0, 255, 0, 255}, place);
    Sprite* house = addBlock({0, 0, 192, 256}, {255, 0, 0, 255}, background);
    house->setAnchorPoint({0, 0});
    house->setPosition(510, 590);
    house->setRotation(10);
    Sprite* bushes = addBlock({0, 0, 768, 200}, {0, 0, 255, 255}, place);
    place->setupZoom(background, house, bushes, nullptr, nullptr);
    const Vec2 housePlace = centreOf(house);
    // The house is a quarter of the window each way, so at four times its size, turned upright,
    // its top right corner meets the window's.
    const auto houseFillsWindow = [&] { return isNear(house->convertToWorldSpace({192, 256}), {768, 1024}, 2); };

    pageInScene<ZoomLayer>()->startTransaction(Direction::Arriving, sceneOf(place));
    player().frame();
    EXPECT_TRUE(houseFillsWindow());
    // The bushes start 240 below their resting height of 100 and rise into place.
    EXPECT_NEAR(bushes->getPositionY(), -140, 1);
    EXPECT_FALSE(dispatcher().isEnabled());
    wait(1.6f);
    EXPECT_TRUE(isNear(centreOf(house), housePlace));
    EXPECT_TRUE(isNear(bushes->getPosition(), {384, 100}));
    EXPECT_TRUE(dispatcher().isEnabled() && place->isKeyBackButtonEnabled());

    // Keeps the page alive after its scene has been replaced, since its counter and its house are
    // read afterwards.
    const RefPtr<Place> kept = place;
    auto* home = pageInScene<ZoomLayer>();
    place->startTransaction(Direction::Leaving, sceneOf(home));
    wait(0.5f);
    // A second request halfway must neither count as a departure nor start the move again: 0.5 +
    // 1.1 seconds still see it finished.
    place->startTransaction(Direction::Leaving, sceneOf(home));
    wait(1.1f);
    EXPECT_EQ(place->departures, 1);
    EXPECT_TRUE(houseFillsWindow());
    EXPECT_EQ(scene(), sceneOf(home));
    EXPECT_TRUE(dispatcher().isEnabled() && home->isKeyBackButtonEnabled());
    EXPECT_EQ(ZoomLayer::currentDirection, Direction::None);
}
