/*
 * Builds ready-made animations out of small actions and runs them on nodes that the caller
 * supplies. The free helpers give easings, places and partial moves; the methods join them into
 * sequences and start them. Target scales and places are mostly worked out when a method is
 * called, from what the node has at that moment, so a call during another move or zoom takes the
 * passing value for the resting one. Places are window coordinates, which suits nodes whose parent
 * starts at the window's corner.
 */
#include "KORVO/widgets/KORVO_FactoryAnimation.h"

#include "engine/actions/GridEffects.h"
#include "engine/scene/GridNode.h"

namespace {

constexpr float HALF_FLIP_TIME = 0.3f;
constexpr float FLIP_RATE = 1.8f;
constexpr float FLIP_SHADE = 200;
constexpr float SHUFFLE_TIME = 0.8f;

constexpr char CONFETTI_PICTURE[] = "coriandoli2.png";
constexpr int CONFETTI_Z = 103;

// `cellX` is the left edge of the piece's cell in the picture; the scale comes from `size` less a
// random part of up to `sizeSpread`.
struct ConfettiKind {
    float cellX, size, sizeSpread;
};

Size window() {
    return stage().windowSize();
}

Vec2 windowCentre() {
    return window().toVec2() / 2.0f;
}

Action* smoothly(Action* action) {
    return easeInOut(action, 2);
}

Action* foreverIf(bool endless, Action* action) {
    return endless ? forever(action) : action;
}

Action* thereAndBack(float duration, Vec2 offset) {
    return sequence(easeSineInOut(moveBy(duration / 2, offset)), easeSineInOut(moveBy(duration / 2, -offset)));
}

Action* shade(float amount) {
    return tintBy(HALF_FLIP_TIME, -amount, -amount, -amount);
}

void enterFromAbove(Node* node, Action* fall) {
    node->setPosition(windowCentre().x, window().height + node->getBoundingBox().size.height);
    node->runAction(sequence(delay(0.2f), fall));
}

// In a window 1000 by 600, a node 100 high goes to y 650 or -50, just out of sight if anchored in
// its middle; sideways it goes to x 2500 or -1500, two window widths from the centre.
Vec2 offScreen(const Node* node, enAnimDirection direction) {
    const float halfHeight = node->getBoundingBox().size.height / 2;
    switch (direction) {
        case enAnimDirection::Up: return {windowCentre().x, window().height + halfHeight};
        case enAnimDirection::Down: return {windowCentre().x, -halfHeight};
        case enAnimDirection::Right: return {2.5f * window().width, windowCentre().y};
        case enAnimDirection::Left: return {-1.5f * window().width, windowCentre().y};
    }
    return {0, 0};
}

void zoomAndFade(Node* node, float factor, float opacity) {
    node->runAction(spawn(smoothly(fadeTo(0.8f, opacity)), smoothly(scaleTo(0.6f, factor * node->getScale()))));
}

// For each place a card is drawn from those still waiting, so no two cards share one: three cards
// are drawn from 3, then 2, then 1. The places are read from the cards themselves, which must
// therefore be at rest.
void dealAtRandom(const std::vector<Node*>& cards, const std::function<Action*(Vec2)>& moveToPlace) {
    playSound("shuffling.mp3");
    std::vector<Node*> waiting = cards;
    for (const Node* placeHolder : cards) {
        const auto picked = waiting.begin() + random::below(static_cast<int>(waiting.size()));
        (*picked)->runAction(moveToPlace(placeHolder->getPosition()));
        waiting.erase(picked);
    }
}

Vec2 anywhere() {
    const int x = random::integer(0, static_cast<int>(window().width));
    return Vec2(x, random::integer(0, static_cast<int>(window().height)));
}

// Two fifths are small, two fifths middling and one fifth large.
ConfettiKind confettiKind(int index, int count) {
    // Of 200 pieces, numbers 0 to 79 are small, 80 to 159 middling and 160 to 199 large.
    if (index < count * 2 / 5) return {85.3333f, 0.35f, 0.07f};
    if (index < count * 4 / 5) return {42.6667f, 0.425f, 0.085f};
    return {0, 0.5f, 0.1f};
}

Action* fallFromAbove(Node* piece) {
    const float duration = random::between(4, 6);
    const float y = window().height * random::between(1, 3.5f);
    piece->setPosition(window().width * random::fraction() - 20, y);
    const float drift = random::between(-80, 80);
    // The fall is longer than the starting height: from y 1000 it ends between -100 and -180, so
    // the piece is below the window before it is removed.
    return moveBy(duration, {drift, -1.1f * y - random::between(0, 80)});
}

Action* flutter(float scale) {
    const float halfTurn = 1.2f - random::between(0, 0.3f);
    return forever(sequence(scaleTo(halfTurn, -scale, scale), scaleTo(halfTurn, scale, scale)));
}

}  // namespace

KORVO_FactoryAnimation* KORVO_FactoryAnimation::sharedInstance() {
    if (!m_pointerFactoryAnimation) m_pointerFactoryAnimation = new KORVO_FactoryAnimation;
    return m_pointerFactoryAnimation;
}

void KORVO_FactoryAnimation::runLittleRotationAnimation(Node* node, float angle, float offsetY, float duration,
                                                        bool endless) {
    const auto turn = [duration](float degrees) { return easeSineInOut(rotateBy(duration / 4, degrees)); };
    // Two swings to the same side and back, each turn a quarter of the duration, end at the
    // starting angle together with the shift: 0, 5, 0, 5, 0 for an angle of 5.
    Action* rock = sequence(turn(angle), turn(-angle), turn(angle), turn(-angle));
    node->runAction(foreverIf(endless, spawn(thereAndBack(duration, {0, offsetY}), rock)), WIGGLE_TAG);
}

void KORVO_FactoryAnimation::runLittleRotationAnimation(Node* node, float angle, float offsetY, bool endless) {
    runLittleRotationAnimation(node, angle, offsetY, random::integer(460, 490) / 100.0f, endless);
}

void KORVO_FactoryAnimation::runLittleTranslationAnimation(Node* node, float offsetX) {
    node->runAction(forever(thereAndBack(random::integer(560, 790) / 100.0f, {offsetX, 0})));
}

void KORVO_FactoryAnimation::runZoomInOut(Node* node, float pause, bool endless) {
    // The targets are fixed at the call, not in each round, so an endless zoom returns to the same
    // scale. Taking the axes apart keeps a stretched or mirrored node as it is.
    const auto zoom = [node](float factor) {
        return smoothly(scaleTo(0.6f, factor * node->getScaleX(), factor * node->getScaleY()));
    };
    node->runAction(foreverIf(endless, sequence(delay(pause), zoom(1.05f), zoom(1))));
}

void KORVO_FactoryAnimation::runRotationLeftRight(Node* node, float pause, bool endless) {
    // 8 degrees in 0.4 seconds and 16 in 0.8 give one average speed. The angles are absolute, so
    // the node ends upright whatever its angle was before.
    node->runAction(foreverIf(endless, sequence(delay(pause), easeIn(rotateTo(0.4f, 8), 2),
                                                easeOut(rotateTo(0.8f, -8), 2), easeIn(rotateTo(0.4f, 0), 2))));
}

void KORVO_FactoryAnimation::runBouncingIn(Node* node, enAnimDirection, Vec2 target) {
    enterFromAbove(node, easeBounceOut(moveTo(0.7f, target)));
}

void KORVO_FactoryAnimation::runAnimIn(Node* node, enAnimDirection, Vec2 target) {
    enterFromAbove(node, easeBackIn(moveTo(0.7f, target)));
}

void KORVO_FactoryAnimation::runAnimOut(Node* node, enAnimDirection direction, float duration, Action* done) {
    node->runAction(sequence(easeBackIn(moveTo(duration, offScreen(node, direction))), done));
}

void KORVO_FactoryAnimation::runFlashAnimation(Node* node, int tag) {
    node->runAction(sequence(show(), delay(0.2f), hide(), delay(0.2f), show(), delay(0.2f), hide()),
                    tag >= 1 ? tag : NO_TAG);
}

void KORVO_FactoryAnimation::runZoomFadeOut(Node* node) {
    zoomAndFade(node, 0.5f, 50);
}

// Brings a node back from a finished `runZoomFadeOut`: scale 1 went to 0.5, and twice that is 1.
void KORVO_FactoryAnimation::runZoomFadeIn(Node* node) {
    zoomAndFade(node, 2, 255);
}

void KORVO_FactoryAnimation::runFlipOrbit(Node* node, Action* middle, Action* end) {
    // The card turns to 90 degrees, edge on, where `middle` can change its picture unseen, and
    // goes on from 270 to 360. Both scales come from the one at the call, so the second half
    // undoes the 1.15.
    const auto half = [node](float fromDegrees, float factor, float darkening) {
        return spawn(easeInOut(orbit(HALF_FLIP_TIME, fromDegrees, 90), FLIP_RATE),
                     scaleTo(HALF_FLIP_TIME, factor * node->getScale()), shade(darkening));
    };
    playSound("flipcard.mp3");
    node->runAction(sequence(half(0, 1.15f, FLIP_SHADE), middle, half(270, 1, -FLIP_SHADE), end));
}

void KORVO_FactoryAnimation::runFlipSkew(Node* node, Action* middle, Action* end) {
    // The width shrinks to 0, `middle` runs, and the width grows to its negative: from 1 to -1.
    // The card stays mirrored until another flip turns it back.
    const auto half = [node](float skew, float scaleX, float darkening) {
        return easeInOut(spawn(skewTo(HALF_FLIP_TIME, 0, skew), scaleTo(HALF_FLIP_TIME, scaleX, node->getScaleY()),
                               shade(darkening)),
                         FLIP_RATE);
    };
    playSound("flipcard.mp3");
    node->runAction(sequence(half(15, 0, FLIP_SHADE), middle, half(0, -node->getScaleX(), -FLIP_SHADE), end));
}

void KORVO_FactoryAnimation::runShuffleCards(const std::vector<Node*>& cards) {
    dealAtRandom(cards, [](Vec2 place) { return moveTo(SHUFFLE_TIME, place); });
}

void KORVO_FactoryAnimation::runShuffleCardsWithOrigin(const std::vector<Node*>& cards) {
    dealAtRandom(cards, [](Vec2 place) {
        return sequence(smoothly(moveTo(SHUFFLE_TIME, windowCentre())), smoothly(moveTo(SHUFFLE_TIME, place)));
    });
}

void KORVO_FactoryAnimation::runRippple3d(GridNode* node) {
    // Fine enough for the waves, and few enough vertices for 16-bit indices on any window.
    constexpr GridSize CELLS{128, 128};
    node->runAction(smoothly(ripple(2, CELLS, windowCentre(), window().height / 2, 4, 2)));
}

void KORVO_FactoryAnimation::runWaveAnimation(GridNode* node, float duration, int waveCount, float amplitude,
                                              float pause, bool endless) {
    Action* waving = sequence(delay(pause), waves(duration, {15, 10}, waveCount, amplitude, true, false));
    // Only a single run takes the grid down at its end; an endless one keeps it through the
    // pauses.
    node->runAction(endless ? forever(waving) : sequence(waving, stopGrid()));
}

void KORVO_FactoryAnimation::runLiquidAnimation(GridNode* node, float duration, float pause, bool endless) {
    // `stopGrid` belongs to the repeated round here, so the grid is down during the next pause.
    // With a duration of 3 and a pause of 1, a round lasts 1 + 3 + 3 = 7 seconds.
    node->runAction(
        foreverIf(endless, sequence(delay(pause), liquid(duration, {32, 24}, 1, 20), delay(duration), stopGrid())));
}

void KORVO_FactoryAnimation::runWinAnimation(Node* node) {
    const int z = node->getLocalZOrder();
    node->setLocalZOrder(z + 1);  // Coming back puts it in front of its equals.
    node->setLocalZOrder(z);

    const Vec2 scale(node->getScaleX(), node->getScaleY());
    std::vector<Action*> dance{scaleTo(0.5f, 1.33f * scale.x, 1.33f * scale.y)};
    // The last spot is the node's place at the call, so it ends where it began, after 0.5 + 6 *
    // 0.2 + 0.5 = 2.2 seconds.
    for (const Vec2& spot : {anywhere(), anywhere(), windowCentre(), anywhere(), anywhere(), node->getPosition()}) {
        dance.push_back(smoothly(moveTo(0.2f, spot)));
    }
    dance.push_back(scaleTo(0.5f, scale.x, scale.y));
    node->runAction(sequence(dance));
}

void KORVO_FactoryAnimation::runGlitter(Node* node) {
    dropConfetti(node, 200, 1);
}

void KORVO_FactoryAnimation::runLongGlitter(Node* node) {
    // The pieces grow with the window's height, each still cut from its own cell: a cut that grew instead would reach
    // past the picture, whose size in points is fixed.
    dropConfetti(node, 800, window().height / 768);
}

void KORVO_FactoryAnimation::dropConfetti(Node* node, int count, float sizeFactor) {
    auto* batch = SpriteBatch::create(CONFETTI_PICTURE);
    if (!batch) return;
    node->addChild(batch, CONFETTI_Z);

    for (int i = 0; i < count; ++i) {
        const ConfettiKind kind = confettiKind(i, count);
        const float scale = 1.5f * sizeFactor * (kind.size - random::fraction() * kind.sizeSpread);
        // Cut from the batch's own picture, as a batch draws its sprites from one texture.
        Sprite* piece = Sprite::create(CONFETTI_PICTURE, {kind.cellX, 0, 32, 27});
        piece->runAction(sequence(fallFromAbove(piece), call([this, piece] { stopGlitter(piece); })));
        piece->setScale(scale);
        piece->runAction(flutter(scale), CONFETTI_FLIP_TAG);
        piece->setRotation(random::between(0, 360));
        batch->addChild(piece);
    }
}

void KORVO_FactoryAnimation::stopGlitter(Node* piece) {
    // The flutter is endless and does not stop by itself when the fall is over.
    piece->stopActionByTag(CONFETTI_FLIP_TAG);
    piece->removeFromParent();
}
