/*
 * Plays expressions as animations on the mouth piece, while the repeater and the shiver run as
 * actions on the child itself, each under its own tag so that one can stop without the others.
 * currentExpression_ outlasts the animation of an In, which is how a held face is known, and is
 * cleared by endOfExpression after an Out or InOut.
 */
#include "KORVO/widgets/Sound.h"
#include "game/child/CharacterNode.h"

using expression::Kind;
using expression::kindOf;

namespace {

enum ActionTag { ExpressionTag = 300, RepeaterTag = 301, ShiverTag = 600 };

/// The shiver, and two that are free for a page's own moves of the child.
constexpr int MOVEMENT_TAGS[] = {ShiverTag, 500, 700};

}  // namespace

// Drops the expression files of every other combination of sex and etnia, and leaves the one that
// matches this child.
CharacterNode::~CharacterNode() {
    for (const bool isFemale : {true, false})
        for (enEtnia etnia = FIRST_ETNIA; etnia <= LAST_ETNIA; ++etnia)
            if (isFemale != isFemale_ || etnia != etnia_)
                animations().removeFile(expression::animationFile(isFemale, etnia));
}

DressObject* CharacterNode::findMouth() const {
    const auto mouths =
        partsThat([](const DressObject& piece) { return piece.getIdCategory() == category::EXPRESSION; });
    return mouths.empty() ? nullptr : mouths.back();
}

void CharacterNode::runExpression(enExpressionTypes type) {
    if (kindOf(currentExpression_) == Kind::In && kindOf(type) == Kind::In) type = expression::outOf(type);
    DressObject* mouth = findMouth();
    // Checked before currentExpression_ changes, so a refused request leaves the state as it was.
    if (!mouth || mouth->hasAction(ExpressionTag)) return;
    const std::string name = mouth->getBaseName() + expression::animationSuffix(type);
    const std::string voice = expression::voice(type, isFemale_);
    currentExpression_ = type;

    Animation* animation = animations().get(name, expression::animationFile(isFemale_, etnia_));
    if (!animation) return;
    if (kindOf(type) == Kind::InOut) {
        animation->setRestoreOriginalFrame(true);
        animation->setLoops(1);
    }
    Action* play = animate(animation);
    // An In gets no ending call, so it counts as held until something else plays.
    if (kindOf(type) != Kind::In) play = sequence(play, call([this] { endOfExpression(); }));
    mouth->runAction(play, ExpressionTag);
    if (!voice.empty() && isSoundEnabled_) playSound(voice);
}

void CharacterNode::repeatExpression(enExpressionTypes type) {
    stopExpressionRepeater();
    if (currentExpression_ != enExpressionTypes::None) return;
    const float lastWait = random::between(5, 9);
    const float firstWait = random::between(5, 9);
    const bool startsWithPause = random::coin();
    if (kindOf(type) != Kind::InOut) return;

    const auto play = [&] { return call([this, type] { runExpression(type); }); };
    // The waits are drawn once and repeat in every round. With 6 and 8, the first form plays at
    // 0.05 and 6.05 seconds and starts over at 14.05. In the second, the play 0.05 after another
    // is refused if that one is still running.
    Action* round = startsWithPause ? sequence(delay(0.05f), play(), delay(firstWait), play(), delay(lastWait))
                                    : sequence(play(), delay(firstWait), play(), delay(0.05f), play(), delay(lastWait));
    runAction(forever(round), RepeaterTag);
}

void CharacterNode::stopExpressionRepeater() {
    stopActionByTag(RepeaterTag);
}

void CharacterNode::cold() {
    // A second shiver would add its moves to the first.
    if (hasAction(ShiverTag)) return;
    const auto jerk = [](float x, float y) { return moveBy(0.025f, {x, y}); };
    // The four moves add up to zero, so each round of 0.1 seconds ends where it began.
    runAction(forever(sequence(jerk(5, 5), jerk(-5, -5), jerk(5, -5), jerk(-5, 5))), ShiverTag);
}

void CharacterNode::stopMoving() {
    for (const int tag : MOVEMENT_TAGS) stopActionByTag(tag);
}

void CharacterNode::closeEyes() {
    if (!occhiObject_) return;
    // Blinking stops before the eyes close, and openEyes starts it only once they are open, so it
    // never runs on eyes meant to stay shut.
    occhiObject_->stopBlinking();
    occhiObject_->closeEyes();
}

void CharacterNode::openEyes() {
    if (!occhiObject_) return;
    occhiObject_->openEyes();
    occhiObject_->startBlinking();
}

void CharacterNode::lookAtPoint(Vec2 worldPoint) {
    if (occhiObject_) occhiObject_->lookAt(worldPoint);
}
