/*
 * Shows a small sum with a grid of numbered buttons and lets the user through only on the right
 * one. `init` fixes the difficulty first, because the grid, the sums, the attempts and the shaking
 * all depend on it. After that each release goes to `btnRelease`, which either reports success and
 * closes or shakes the panel. The end of a shake calls `nextQuestion`, which uses up an attempt
 * and either asks again or closes.
 */
#include "KORVO/widgets/KORVO_KidsControlPopUp.h"

#include "KORVO/remote/KORVO_AdvManager.h"
#include "KORVO/services/BuildSettings.h"
#include "KORVO/services/KORVO_LocalizedString.h"
#include "KORVO/widgets/KORVO_Button.h"
#include "KORVO/widgets/Layout.h"
#include "engine/actions/Actions.h"

namespace {

// Two terms of `largestTerm` must not add up to more than the number of buttons, or some sums
// would have no answer to press: 4 + 4 = 8 fits the 9 buttons of the normal grid, and 2 + 2 = 4
// just fits the 4 of the easy one.
struct Difficulty {
    int gridSide;
    Vec2 gridStep;  // In fractions of the panel.
    float buttonScale;
    int largestTerm;
    int attempts;
    int shakes;
};

const Difficulty& difficulty(bool simplified) {
    static const Difficulty normal{3, {0.25f, 0.18f}, 1, 4, 3, 3};
    static const Difficulty easy{2, {1 / 3.0f, 0.24f}, 1.5f, 2, 5, 1};
    return simplified ? easy : normal;
}

}  // namespace

KORVO_KidsControlPopUp* KORVO_KidsControlPopUp::create(bool simplified) {
    return makeAndInit<KORVO_KidsControlPopUp>(simplified);
}

bool KORVO_KidsControlPopUp::init(bool simplified) {
    Sprite* background = Sprite::create("kidscontrol_panel.png");
    if (!KORVO_PanelLayer::init() || !background) return false;
    auto* remote = KORVO_AdvManager::sharedInstance();
    simplified_ = simplified && remote->getConfigCode() == buildSettings().simpleGateCode;
    // The remote value can only raise the attempts of the easy level: 8 gives 8, but 2 still gives
    // 5. The normal level keeps its 3.
    attempts_ = std::max(difficulty(simplified_).attempts, simplified_ ? remote->getConfigValue() : 0);

    // The panel node must be set before the calls below, which place their children in it by
    // fractions of its size.
    setPanelNode(background);
    addNumberButtons();
    addQuestion();
    addTitle();
    addCloseButton();
    const Size room = getScreenSize() * 0.8f;
    isLandscape() ? scaleToHeight(background, room.height) : scaleToWidth(background, room.width);
    return true;
}

void KORVO_KidsControlPopUp::addNumberButtons() {
    const Difficulty& level = difficulty(simplified_);
    for (int index = 0; index < level.gridSide * level.gridSide; ++index) {
        const int number = index + 1;
        // Buttons run from left to right and then downwards. In the normal grid index 5 is number
        // 6, in column 3 and row 2, which puts it at x 0.75 and y 0.67 - 0.36 = 0.31.
        const Vec2 steps = Vec2(index % level.gridSide + 1, index / level.gridSide + 1) * level.gridStep;
        auto* button = KORVO_Button::create(format("kidscontrol_btn_%d.png", number));
        button->setScale(level.buttonScale);
        button->setPosition(pointIn(getPanelNode(), steps.x, 0.67f - steps.y));
        button->setDisableCheckTouchInside(true);
        button->setSelectorPressed(this, &KORVO_KidsControlPopUp::btnPressed);
        button->setSelectorRelease(this, &KORVO_KidsControlPopUp::btnRelease);
        // The number is also the tag, which `btnRelease` compares with the answer.
        getPanelNode()->addChild(button, 0, number);
    }
}

void KORVO_KidsControlPopUp::addQuestion() {
    Sprite* slate = Sprite::create("kidscontrol_sfondo_somma.png");
    slate->setPosition(pointIn(getPanelNode(), 0.5f, 0.7f));
    getPanelNode()->addChild(slate);

    question_ = KORVO_LabelTTF::create("", FONT_LUCKIEST, 120, true);
    question_->setColor({0, 175, 237});
    question_->setPosition(slate->getPosition() + Vec2(0, question_->verticalOffset));
    getPanelNode()->addChild(question_);
    // This writes into `question_`, so the label has to exist by now.
    askNewSum();
}

void KORVO_KidsControlPopUp::addTitle() {
    const Size box{0.77f * getPanelNode()->getContentSize().width, 0};
    auto* title = KORVO_LabelTTF::create(KORVO_LocalizedString("kidscontrol_title"), FONT_LUCKIEST_TITLE, 36, true, box,
                                         TextHAlign::Left);
    title->setColor({72, 72, 72});
    title->setAnchorPoint({0, 1});
    title->setPosition(pointIn(getPanelNode(), 0.22f, 0.95f));
    getPanelNode()->addChild(title);
}

void KORVO_KidsControlPopUp::addCloseButton() {
    auto* close = KORVO_Button::create("kidscontrol_btn_close.png");
    scaleToHeight(close, 0.12f * getPanelNode()->getContentSize().height);
    close->setPosition(pointIn(getPanelNode(), 1, 1));
    close->setSelectorPressed(this, &KORVO_PanelLayer::onBtnCloseClick);
    getPanelNode()->addChild(close);
}

void KORVO_KidsControlPopUp::askNewSum() {
    const int first = random::integer(1, difficulty(simplified_).largestTerm);
    ask(first, random::integer(1, difficulty(simplified_).largestTerm));
}

void KORVO_KidsControlPopUp::ask(int first, int second) {
    answer_ = first + second;
    presses_ = 0;
    question_->setString(format("%i + %i =", first, second));
}

// For 2 + 3 a single press released on button 5 passes. If two buttons went down first, `presses_`
// is 2 and even button 5 shakes the panel. The easy level skips the count and also accepts answers
// while the panel moves.
void KORVO_KidsControlPopUp::btnRelease(Ref* button) {
    const bool moving = getPanelNode()->getNumberOfRunningActions() > 0;
    if (isClosing() || (moving && !simplified_)) return;
    // Counting the presses keeps a whole hand on the buttons from finding the answer.
    if (static_cast<Node*>(button)->getTag() != answer_ || (presses_ != 1 && !simplified_)) return shake();

    success_(this);
    // Must be set before closing, since `runCloseAnimationAndRemove` reads it.
    answered_ = true;
    runCloseAnimationAndRemove();
}

// Relative moves, so that shakes that overlap each other or the slide in still leave the panel in its place.
void KORVO_KidsControlPopUp::shake() {
    const Vec2 swing(0.03f * getPositionPanelIn().x, 0);
    Action* toAndFro = sequence(moveBy(0.08f, 2.0f * swing), moveBy(0.08f, -2.0f * swing));
    // With 3 shakes the panel stands at +1, -1, +1, -1, +1, -1 and then 0 swings from its place.
    getPanelNode()->runAction(sequence(moveBy(0.08f, swing), moveBy(0.08f, -2.0f * swing),
                                       repeat(toAndFro, difficulty(simplified_).shakes - 1), moveBy(0.1f, swing),
                                       call(this, &KORVO_KidsControlPopUp::nextQuestion)));
}

// With 3 attempts the third wrong answer closes the panel. The easy level keeps the answer and
// spells it out: after 1 + 2 it asks 3 + 0. Its shakes may overlap, and each one that ends costs
// an attempt.
void KORVO_KidsControlPopUp::nextQuestion() {
    if (--attempts_ <= 0) return runCloseAnimationAndRemove();
    simplified_ ? ask(answer_, 0) : askNewSum();
}

// Closing without a right answer turns the back key handling on exit on, whatever the caller had
// chosen; after a right answer the caller's choice stands.
void KORVO_KidsControlPopUp::runCloseAnimationAndRemove() {
    if (!answered_) setEnabledManageKeyBackOnExit(true);
    KORVO_PanelLayer::runCloseAnimationAndRemove();
}
