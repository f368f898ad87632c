/*
 * Builds two hands that slide between a resting point and the spout, and keeps what lies on them.
 * Dirt spots are shared out at random between the hands; soap wipes them and lays foam, rinse
 * works on that foam, and wet and dry switch the falling drops on and off. The foam and the spots
 * hang below the turning picture, so they tilt with the hand, while the drops hang from the
 * container that only slides.
 */
#include "game/care/SinkHands.h"

#include "KORVO/widgets/Layout.h"
#include "engine/actions/Actions.h"
#include "game/care/SinkDepth.h"
#include "game/common/Room.h"

namespace {

constexpr int SPOTS_A_ROW = 3;
constexpr int RAIN_Z = 40;
constexpr float TILT = 15;

/// Near the line of that number, of three across `length`; `scatter` is in shares of the gap between them.
float spotCoordinate(int line, float length, float scatter) {
    const float gap = length / (SPOTS_A_ROW + 1);
    const float value = gap * (static_cast<float>(line) + scatter * random::between(-1, 1));
    return value < gap / 2 ? gap * (1 + scatter) : value;
}

float foamOffset(float length) {
    return length * random::between(-0.2f, 0.2f);
}

}  // namespace

void SinkHands::setUp(enEtnia etnia, float height) {
    const float width = stage().windowSize().width;
    left_.setUp(format("mano_sx_E%d_sinkpage.png", etnia), {0.35f * width, height}, 0.525f * width);
    right_.setUp(format("mano_dx_E%d_sinkpage.png", etnia), {0.65f * width, height}, 0.575f * width);
    for (int column = 1; column <= SPOTS_A_ROW; ++column) {
        for (int row = 1; row <= SPOTS_A_ROW; ++row) addSpot(column, row);
    }
    for (Hand* hand : {&left_, &right_}) {
        hand->addRain();
        page_->addChild(hand->container, SinkDepth::Hands);
    }
}

// The container is a fully transparent sprite of the same file: it gives the hand its size and
// place, and the picture inside it is what shows.
void SinkHands::Hand::setUp(const std::string& file, Vec2 rest, float inX) {
    restPoint = rest;
    inPoint = {inX, rest.y};
    container = Sprite::create(file);
    container->setOpacity(0);
    scaleToWidth(container, 0.2f * stage().windowSize().width);
    container->setPosition(rest);

    picture = KORVO_TouchObject::create(file);
    picture->setPosition(pointIn(container, 0.5f, 0.5f));
    picture->removeFromDispatcher();
    container->addChild(picture);

    // The hand's own outline is the stencil, so a spot that reaches past the edge is cut off
    // there. The picture's origin is its lower left corner, hence the anchor.
    auto* stencil = Sprite::create(file);
    stencil->setAnchorPoint({0, 0});
    clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.05f);
    picture->addChild(clip);
}

void SinkHands::Hand::addRain() {
    const float width = picture->getContentSize().width;
    rain = ParticleSystem::createRain();
    ParticleSettings& settings = rain->settings();
    settings.positionVariance = {0.4f * width, 0};
    settings.startSize = {0.125f * width, 0.05f * width};
    settings.endSize = settings.startSize;
    settings.endSize *= 0.6f;
    settings.emissionRate = 4.5f;
    settings.speed = {250, 50};
    settings.life.value = 100;
    settings.gravity *= room::windowScale();
    room::scaleMotionToWindow(settings);

    rain->setTexture("goccia4.png");
    rain->setPositionType(ParticleSystem::PositionType::Relative);
    rain->setPosition(pointIn(picture, 0.5f, 0.25f));
    container->addChild(rain, RAIN_Z);
    // The emitter is ready but silent until wet restarts it.
    rain->stop();
}

void SinkHands::addSpot(int column, int row) {
    const Size hand = left_.picture->getContentSize();
    auto* spot = KORVO_TouchObject::create("sporco.png");
    spot->setNotPassThrough(false);
    // Spots come out clearly small or clearly large, with none between: the factor is 0.3 to 0.6
    // or 1.4 to 1.7, which makes them 0.18 to 0.36 or 0.84 to 1.02 of the hand's width.
    const float sizeChange = random::between(0.4f, 0.7f);
    scaleToWidth(spot, (1 + random::sign() * sizeChange) * 0.6f * hand.width);
    spot->setPosition({spotCoordinate(column, hand.width, 0.35f), spotCoordinate(row, hand.height, 0.6f)});
    spot->setOpacity(static_cast<uint8_t>(random::between(50, 100)));
    (random::coin() ? right_ : left_).clip->addChild(spot);
    spots_.emplace_back(spot);
}

KORVO_TouchObject* SinkHands::handAt(Vec2 place) const {
    // The right hand is added to the page last, so it is asked first where the two overlap.
    for (const Hand* hand : {&right_, &left_}) {
        if (hand->picture->containsTouchLocation(place)) return hand->picture;
    }
    return nullptr;
}

void SinkHands::soap(Vec2 place) {
    // New foam needs a fifth of a hand's width of travel, or each small move would add three more
    // bubbles and a sound. The dirt is wiped on every call, however short the move.
    if (glm::distance(lastSoapPoint_, place) > left_.picture->getBoundingBox().size.width / 5) {
        lastSoapPoint_ = place;
        if (KORVO_TouchObject* hand = handAt(place)) makeFoam(hand, hand->convertToNodeSpace(place));
    }
    washing::wipeStains(spots_, place);
}

void SinkHands::makeFoam(Node* hand, Vec2 centre) {
    effectSpugna_.play();
    const auto addBubble = [&](Vec2 position, float width) {
        KORVO_TouchObject* bubble = FoamRing::createBubble();
        scaleToWidth(bubble, width);
        bubble->setPosition(position);
        hand->addChild(bubble);
        foam_.add(bubble);
    };

    const Size size = hand->getContentSize();
    const float largest = random::between(0.2f, 0.3f) * CharacterNode::BOX.width;
    addBubble(centre, largest);
    // Two smaller bubbles go around the first: if that is 40 wide, they are 10 to 16 and 20 to 26.
    for (const float share : {0.25f, 0.5f}) {
        const Vec2 offset{foamOffset(size.width), foamOffset(size.height)};
        addBubble(centre + offset, largest * random::between(share, share + 0.15f));
    }
}

void SinkHands::wet() {
    drippingSound_.start();
    for (const Hand* hand : {&left_, &right_}) hand->rain->restart();
}

// Touching either hand dries both, and it returns true even if they were dry already.
bool SinkHands::dry(Vec2 place) {
    if (!handAt(place)) return false;
    for (const Hand* hand : {&left_, &right_}) hand->rain->stop();
    effectAsciugamano_.play();
    drippingSound_.stop();
    return true;
}

void SinkHands::moveUnderSpout() {
    right_.move(right_.inPoint, TILT, 0.3f);
    left_.move(left_.inPoint, -TILT, 0.3f, MovingIn);
}

void SinkHands::moveBack() {
    right_.move(right_.restPoint, 0, 0.2f);
    left_.move(left_.restPoint, 0, 0.2f, MovingBack);
}

// Only the left hand's move carries a tag. It can speak for both because they start together and
// take equally long.
bool SinkHands::areMoving() const {
    return left_.container->hasAction(MovingIn) || left_.container->hasAction(MovingBack);
}

void SinkHands::Hand::move(Vec2 place, float tilt, float seconds, int tag) const {
    // The old move has to go first, or two moves would pull the hand to different places when a
    // tap is let go early.
    picture->stopAllActions();
    container->stopAllActions();
    picture->runAction(easeSineInOut(rotateTo(seconds, tilt)));
    container->runAction(easeInOut(moveTo(seconds, place), 0.95f), tag);
}
