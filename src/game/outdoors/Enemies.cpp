/*
 * Places the cast once, then decides by chance who comes out, collects the throws and settles
 * which actor a piece of mud hits. The actors play their rounds by themselves; this code starts or
 * interrupts them through `changeState` and reads their state to learn who is free. `addTo` has to
 * come first, since the other methods use the pointers that it fills in.
 */
#include "game/outdoors/Enemies.h"

#include <algorithm>

#include "KORVO/widgets/Layout.h"

namespace {

using ChildState = ChildNode::childWarState;
using BushState = BushNode::bushState;
using GrandmaState = GrandmaNode::grandmaState;

// Marks a place whose depth is worked out from the child's height in the window.
constexpr int Z_BY_HEIGHT = -1;

struct HidingPlace {
    /// In fractions of the window.
    Vec2 point;
    // In fractions of the window's width, before the correction for the aspect.
    float width;
    float rotation;
    /// In fractions of the child's bounding box.
    Vec2 peek;
    int z;
};

/// By type: behind the shed, the haystack and the tree, beyond the right edge, and behind the two near hedges.
const HidingPlace HIDING_PLACES[] = {
    {{0.115f, 0.72f}, 0.211f, 0.1f, {0.61f, 0}, 24},  {{0.8f, 0.7f}, 0.186f, -3, {0, 0.37f}, 10},
    {{1, 0.61f}, 0.223f, -4, {-0.71f, 0.02f}, 24},    {{1.1f, 0.45f}, 0.247f, -14, {-0.6f, 0.008f}, Z_BY_HEIGHT},
    {{0.86f, -0.1f}, 0.41f, -10, {-0.06f, 0.5f}, 70}, {{0.1f, -0.1f}, 0.445f, 4, {0.06f, 0.5f}, 70},
};

bool chanceIn101(int chances) {
    return random::below(101) < chances;
}

// The feet decide the depth: at the bottom edge it is 60, a quarter of the way up 53, and at half
// height 45.
int zByHeight(const Node* actor) {
    return Enemies::MUD_Z - static_cast<int>(30 * actor->getBoundingBox().minY() / stage().windowSize().height);
}

ChildNode* addHidingChild(Node* page, int type) {
    const Size window = stage().windowSize();
    const HidingPlace& place = HIDING_PLACES[type - 1];
    auto* kid = ChildNode::create(type);
    kid->setNotPassThrough(false);
    kid->setPosIn(place.point * window.toVec2());
    // Hiding moves the child to `posIn_`, so that has to be set before.
    kid->changeState(ChildState::Hidden);
    scaleToWidth(kid, place.width * byAspect(1, 1.1f, 1.1f, 1.1f) * window.width);
    kid->setRotation(place.rotation);
    // The peek is measured on the bounding box, so the child must have its final scale and
    // rotation by now. For type 1, a box 200 wide puts the outer place 122 to the right.
    kid->setPosOut(kid->getPosIn() + place.peek * kid->getBoundingBox().size.toVec2());
    page->addChild(kid, place.z == Z_BY_HEIGHT ? zByHeight(kid) : place.z);
    return kid;
}

template <class T>
T* addParked(Node* page, T* walker) {
    const Size window = stage().windowSize();
    walker->setNotPassThrough(false);
    walker->setDirection(Walker::Direction::Left);
    // A whole window to the left and below, so it is out of sight until `chooseWalk` and its first
    // walk.
    walker->setPosition(-window.toVec2());
    scaleToWidth(walker, 0.2f * window.width);
    page->addChild(walker, 0);
    return walker;
}

/// The lower its lane, the nearer and larger the walker.
void chooseWalk(Walker* walker, int slowest, int fastest) {
    const float width = stage().windowSize().width;
    const float low = byAspect(0.26f, 0.26f, 0.31f, 0.31f) * width;
    const float high = byAspect(0.65f, 0.65f, 0.75f, 0.75f) * width;
    const float y = random::integer(static_cast<int>(low), static_cast<int>(high));
    walker->setPositionY(y);
    // With the first factors and a window 1000 wide, lanes run from 260 to 650, and the walker is
    // 480 wide in the lowest and 330 in the highest.
    scaleToWidth(walker, byAspect(0.3f, 0.3f, 0.35f, 0.35f) * width * (1.1f + 0.5f * (high - y) / (high - low)));
    // Comes after the placing and scaling, because the depth is read from the bounding box.
    walker->setLocalZOrder(zByHeight(walker));
    walker->setVelocity(random::integer(slowest, fastest));
    walker->setDirection(chanceIn101(51) ? Walker::Direction::Right : Walker::Direction::Left);
}

int countOut(const auto& actors, auto restingState) {
    return std::ranges::count_if(actors, [=](auto* actor) { return actor->getState() != restingState; });
}

// Up is set at the end of the rise and stays through the toss and the sinking, so the child can be
// hit during all of that.
bool isKidExposed(const BushNode* bush) {
    using enum BushNode::childState;
    const BushNode::childState kid = bush->getChildState();
    return bush->getState() == BushState::ChildUp && (kid == Up || kid == Throwing || kid == Down);
}

}  // namespace

void Enemies::addTo(Node* page) {
    grandmas = {addParked(page, GrandmaNode::create(GrandmaNode::WithHandbag)),
                addParked(page, GrandmaNode::create(GrandmaNode::WithUmbrella))};
    for (BushNode*& bush : bushes) bush = addParked(page, BushNode::createBush());
    int type = 0;
    // The types run from 1 to 6 and pick the matching row of `HIDING_PLACES`.
    for (ChildNode*& kid : kids) kid = addHidingChild(page, ++type);
}

void Enemies::sendOut(int level) {
    sendChild(level);
    sendBushes(level);
    sendGrandma();
}

void Enemies::sendChild(int level) {
    if (countOut(kids, ChildState::Hidden) >= level) return;
    // The pick may fall on a child who is already out, and then nobody is sent this turn. With two
    // of the six out, that is one turn in three.
    ChildNode* kid = kids[random::below(kids.size())];
    if (kid->getState() == ChildState::Hidden) kid->changeState(ChildState::PoppingOut);
}

void Enemies::sendBushes(int level) {
    for (BushNode* bush : bushes) {
        // The count is taken anew for each bush, so at level 1 a bush sent just now keeps the
        // second one back.
        if (bush->getState() != BushState::Idle || !chanceIn101(6) || countOut(bushes, BushState::Idle) >= level)
            continue;
        chooseWalk(bush, 120, 180);
        bush->changeState(BushState::WalkingIn);
    }
}

void Enemies::sendGrandma() {
    // Only one grandma is out at a time, whatever the level.
    if (countOut(grandmas, GrandmaState::Idle) > 0 || !chanceIn101(5)) return;
    GrandmaNode* grandma = grandmas[random::coin()];
    chooseWalk(grandma, 80, 120);
    grandma->changeState(GrandmaState::WalkingIn);
}

std::vector<Vec2> Enemies::takeThrows() {
    std::vector<Vec2> places;
    const auto take = [&places](auto* thrower) {
        if (thrower->getLaunched()) places.push_back(thrower->getPosition());
        // Clearing the flag here makes each throw count once.
        thrower->setLaunched(false);
    };
    std::ranges::for_each(kids, take);
    std::ranges::for_each(bushes, take);
    return places;
}

// The order of the loops decides between actors that overlap, not their depth: children first,
// then bushes, then grandmas. Each hit changes the state that its test asks for, so the same actor
// cannot be hit again in the same round.
Enemies::Victim Enemies::hitAt(Vec2 point) {
    const auto isThere = [point](const Node* actor) { return actor->getBoundingBox().contains(point); };
    for (ChildNode* kid : kids) {
        if (!isThere(kid) || !kid->getIsHitEnable()) continue;
        kid->changeState(ChildState::Hit);
        return Victim::Child;
    }
    for (BushNode* bush : bushes) {
        if (!isThere(bush) || !isKidExposed(bush)) continue;
        bush->changeState(BushState::ChildHit);
        return Victim::Child;
    }
    for (GrandmaNode* grandma : grandmas) {
        if (!isThere(grandma) || grandma->getState() != GrandmaState::WalkingIn) continue;
        grandma->changeState(GrandmaState::Angry);
        return Victim::Grandma;
    }
    return Victim::Nobody;
}

void Enemies::dismiss() {
    for (ChildNode* kid : kids) kid->changeState(ChildState::Hidden);
    for (BushNode* bush : bushes) {
        bush->changeState(BushState::Idle);
        // Unlike the children's Hidden, Idle does not hide the actor.
        bush->setVisible(false);
    }
    for (GrandmaNode* grandma : grandmas) {
        grandma->changeState(GrandmaState::Idle);
        grandma->setVisible(false);
    }
}
