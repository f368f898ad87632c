/*
 * Tests how a child is dressed, touched, clipped and taken apart. The clothing tests use a bare
 * mannequin with a small catalogue made for them, so that the worn pieces and child nodes can be
 * counted exactly. The others load the game's own character, which has a face, hair and a
 * silhouette.
 */
#include "game/ChildTest.h"

class CharacterNodeTest : public ChildTest {
protected:
    /// Tops 60, which has a back, and 61; socks 50, which belong to top 60; hats 80 and 81, which go together.
    CharacterNode* mannequin() {
        // Object 62 names a picture that does not exist, to test a failed load.
        return show(CharacterNode::create(&catalogueOf(R"(
            <category id='5' type='dress'><object id='50' file1='calze_M_01.png' idowner='60' offsety='-600'/></category>
            <category id='6' type='dress' level='9' x='10' y='-20'>
                <object id='60' file1='maglia_M_01.png' file2='maglia_M_02.png' level2='2' offsetx='30' radius='40'/>
                <object id='61' file1='maglia_M_03.png'/>
                <object id='62' file1='no such picture.png'/>
            </category>
            <category id='8' onlyone='false'><object id='80' file1='sporco.png'/><object id='81' file1='sporco.png'/></category>)")));
    }

    CharacterNode* wearing(std::initializer_list<int> ids) {
        CharacterNode* child = mannequin();
        // The ids are chosen so that a tenth of them is the category: 50 gives 5 and 81 gives 8.
        for (const int id : ids) child->loadObject(id, id / 10);
        return child;
    }
};

TEST_F(CharacterNodeTest, AnObjectReplacesWhatItExcludesWithItsDependants) {
    CharacterNode* child = wearing({60, 50, 80, 81, 60});
    // Loading top 60 again moves it to the end but keeps its socks, since their owner is still
    // worn.
    EXPECT_THAT(wornIds(child), ElementsAre(50, 80, 81, 60));
    // The socks and the two halves of the top make three. The hats do not count, as their category
    // is not of the dress type.
    EXPECT_EQ(child->getWornDresses().size(), 3u);

    // A missing picture, an id outside the catalogue and a negative id must all fail before the
    // worn top is taken off.
    for (const int unusable : {62, 63, -1}) child->loadObject(unusable, 6);
    EXPECT_THAT(wornIds(child), ElementsAre(50, 80, 81, 60));

    child->loadObject(61, 6);
    // Top 61 drives out 60, and the socks go with their owner.
    EXPECT_THAT(wornIds(child), ElementsAre(80, 81, 61));
    child->undress();
    EXPECT_EQ(child->getChildren().size(), 2u);
}

TEST_F(CharacterNodeTest, BothHalvesOfAGarmentShareItsFate) {
    CharacterNode* child = wearing({60, 80});
    const auto halves = child->getWornDresses();
    EXPECT_EQ(halves.at(0)->getLocalZOrder(), 9);
    EXPECT_EQ(halves.at(1)->getLocalZOrder(), 2);
    // The category's 10 and the object's 30 both add to x, and the category's -20 to y, starting
    // from (162.5, 355).
    EXPECT_EQ(halves.at(1)->getPosition(), Vec2(202.5f, 335));

    child->visibleObject(60, 6, false);
    EXPECT_FALSE(isShown("maglia*"));
    // This still answers true for a worn garment that is hidden, so it does not tell whether the
    // pictures show.
    EXPECT_TRUE(child->isVisible(60));

    child->makeZombie(60, 6);
    EXPECT_THAT(wornIds(child), ElementsAre(80));
    // The garment no longer counts as worn, but its two halves stay in the tree beside the hat.
    // Loading the next object, even of another category, clears them from the dresses.
    EXPECT_EQ(child->getChildren().size(), 3u);
    child->loadObject(81, 8);
    EXPECT_THAT(child->getWornDresses(), IsEmpty());
}

TEST_F(CharacterNodeTest, ADragCopyIsOnePictureThatKnowsItsPlace) {
    CharacterNode* child = mannequin();
    child->setScale(2);
    DressObject* copy = child->getObject(60);
    EXPECT_TRUE(copy->getIsBackObject());
    EXPECT_EQ(copy->getObjectPart()->getParent(), copy);
    EXPECT_EQ(copy->getScale(), 2);
    EXPECT_EQ(child->getObject(80), nullptr) << "a hat is no garment";

    const Vec2 place = child->convertToWorldSpace({202.5f, 335});
    // The radius of 40 grows with the child's scale of 2, so the limit is 80 units and 80 itself
    // is already outside.
    EXPECT_TRUE(child->isInFinalPosition(copy, place + Vec2(79, 0)));
    EXPECT_FALSE(child->isInFinalPosition(copy, place + Vec2(80, 0)));

    copy->setPosition(place);
    scene()->addChild(copy);
    player().down(place);
    // Neither half may take the touch, even with the finger right on the copy.
    EXPECT_FALSE(copy->getIsPressed() || copy->getObjectPart()->getIsPressed());
}

TEST_F(CharacterNodeTest, APieceReportsOneReleaseHoweverItsTouchEnds) {
    CharacterNode* child = wearing({61});
    DressObject* top = child->getWornDresses().at(0);
    int presses = 0, releases = 0;
    child->setSelectorPressed([&](Ref*) { ++presses; });
    // Counts a release only when the child itself is the sender, not the piece.
    child->setSelectorRelease([&](Ref* sender) { releases += sender == child; });

    player().drag(centreOf(top), {5, 5}, 0.1f);
    player().tap(centreOf(top));
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(releases, 1);

    top->setCurrTouchId(-1);
    // Until this is switched off, touching the top reports no press.
    child->setEnableCharacterTouch(false);
    player().down(centreOf(top));
    EXPECT_EQ(child->getCurrentObject(), top);
    // A cancelled touch must be reported as a release and must clear the current object, just as
    // lifting the finger would.
    dispatcher().cancelAllTouches();
    EXPECT_EQ(child->getCurrentObject(), nullptr);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 2);
}

TEST_F(CharacterNodeTest, TouchesAndStainsFollowTheSilhouette) {
    CharacterNode* child = show(game().loadCharacterNode());
    child->setScale(0.8f);
    child->initClippingNode();
    // The paint is far larger than the child, so where it is missing, the clipping has cut it
    // away.
    auto* paint = KORVO_TouchObject::createWithTexture(Texture::create(Image(2, 2, {255, 0, 255, 255}), {2000, 2000}));
    paint->setNotPassThrough(false);
    child->addToClip(paint);
    int releases = 0;
    child->setSelectorRelease([&](Ref*) { ++releases; });

    const std::pair<Vec2, bool> places[] = {
        {{182, 500}, true}, {{140, 20}, true}, {{30, 60}, false}, {{10, 680}, false}};
    for (const auto& [place, onChild] : places) {
        SCOPED_TRACE(format("%g, %g", place.x, place.y));
        // The places are in the child's own coordinates, so the test holds at the scale of 0.8.
        const Vec2 world = child->convertToWorldSpace(place);
        EXPECT_EQ(child->containsTouchLocation(world), onChild);
        EXPECT_EQ(static_cast<bool>(isNear(pixelAt(world), {255, 0, 255, 255})), onChild);
        releases = 0;
        player().tap(world);
        EXPECT_EQ(releases, onChild);
    }
}

TEST_F(CharacterNodeTest, NothingPointsAtWhatHasGone) {
    CharacterNode* child = show(game().loadCharacterNode());
    child->removeAllObjectFromCategory(category::EYES);
    child->removeAllObjectFromCategory(category::HAIR);
    EXPECT_EQ(child->getOcchiObject(), nullptr);
    EXPECT_EQ(child->getCapelliObject(), nullptr);
    // With the eyes gone, both calls must do nothing rather than follow an old pointer.
    child->closeEyes();
    child->lookAtPoint({0, 0});

    child->removeFromParent();
    // The node is let go during a frame, so one has to pass before the game forgets it.
    player().frame();
    EXPECT_EQ(game().getCurrentCharacterNode(), nullptr);
}
