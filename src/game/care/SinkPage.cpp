/*
 * Joins the parts of the sink into one page and leads the player through the tasks. Touches move
 * the lifted tool and pass its place to the hands, teeth or hair; the taps and the frame update
 * run the water. Whatever completes a task reports it through taskDone, which moves the hint on
 * only if that task is the current step. After the last step the hint goes and the reward appears.
 */
#include "game/care/SinkPage.h"

#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/widgets/KORVO_FactoryAnimation.h"
#include "KORVO/widgets/Layout.h"
#include "game/care/SinkDepth.h"
#include "game/common/Room.h"
#include "game/common/Tutorial.h"

namespace {

constexpr char PAGE_NAME[] = "SinkPage";

}  // namespace

Scene* SinkPage::scene() {
    auto* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

// The order matters: the teeth and the hair need the child, the hands are placed by the basin's
// far rim and the tools by its near rim. The first hint needs the soap and the hands, so
// updateCurrentState comes last.
bool SinkPage::init() {
    if (!KORVO_PageLayer::init()) return false;
    enableSingleTouch();

    addBackground();
    addCharacter();
    teeth_.setUp(child_);
    basin_.setUp();
    hands_.setUp(child_->getEtnia(), 0.95f * basin_.farRimHeight());
    tools_.setUp(basin_.nearRimHeight(), {this, &SinkPage::pressedButton});
    basin_.addTaps({this, &SinkPage::rubinettoPressed}, {this, &SinkPage::rubinettoReleased});
    hair_.setUp(child_);
    room::addHomeButton(this, SinkDepth::HomeButton, {this, &SinkPage::btnHomeReleased});

    scheduleUpdate();
    KORVO_Bridge::sharedBridge()->trackScreen("Sink Page");
    pulseWhatCanBePressed();
    updateCurrentState();
    return true;
}

void SinkPage::addBackground() {
    auto* background = Sprite::create(aspectBand() == 1 ? "sfondo_sinkpage.jpg" : "sfondo_BathroomPage_16_9.jpg");
    scaleToHeight(background, getScreenSize().height);
    background->setPosition(getscreenMiddle());
    addChild(background, SinkDepth::Background);
}

void SinkPage::addCharacter() {
    child_ = GameManager::sharedInstance()->loadCharacterNode();
    child_->disableAllTouchDetection();
    scaleToWidth(child_, byAspect(0.75f, 0.77f, 0.845f, 0.895f) * getScreenSize().width);
    child_->setPosition(pointIn(this, byAspect(0.52f, 0.52f, 0.5f, 0.5f), byAspect(0.425f, 0.405f, 0.35f, 0.255f)));
    addChild(child_, SinkDepth::Child);
}

void SinkPage::pulseWhatCanBePressed() {
    for (const auto& nodes : {tools_.handles(), basin_.tapParts()}) {
        for (Node* node : nodes) KORVO_FactoryAnimation::sharedInstance()->runZoomInOut(node, 1);
    }
}

void SinkPage::onEnter() {
    KORVO_PageLayer::onEnter();
    room::trackStart(PAGE_NAME);
}

void SinkPage::update(float) {
    // Running water alone completes the rinsing, on the first frame of it that falls in that step.
    if (basin_.isRunning()) {
        hands_.rinse();
        taskDone(Step::Rinse);
    }
    basin_.updateLevel();
    child_->clearStencil();
}

// A task finished early is not remembered as done, but its result stays: teeth brushed clean
// during the soaping need just one more stroke when their turn comes.
void SinkPage::taskDone(Step task) {
    if (step_ == task) updateCurrentState();
}

void SinkPage::updateCurrentState() {
    if (step_ == Step::Done) return;
    // Steps follow the order in which the enum lists them, so a new task must be put in its place
    // there and given a case below.
    step_ = static_cast<Step>(static_cast<int>(step_) + 1);

    const Rect child = child_->getBoundingBox();
    switch (step_) {
        case Step::Soap: addHint(); break;
        case Step::Rinse: hint_->setCurrentHint(hintType::ClickDown, basin_.hotTapCentre(), {0, 0}, nullptr); break;
        case Step::Towel: hintWithTool(hintType::DragScratch, SinkTools::Towel, hands_.rubbingPoint()); break;
        case Step::Teeth: hintWithTool(hintType::DragScratch, SinkTools::Toothbrush, child.at(0.5f, 0.6f)); break;
        case Step::Hair: hintWithTool(hintType::DragDrop, SinkTools::HairDryer, child.at(0.5f, 0.95f)); break;
        // This is reached after Hair, when the step becomes Done. It returns because showReward
        // clears the hint that is shown below.
        default: return showReward();
    }
    hint_->showCurrentHint();
}

void SinkPage::addHint() {
    // The hint starts from the tool's initial position, as the tool itself may be in the player's
    // hand at that moment.
    const KORVO_TouchObject* soap = tools_.tool(SinkTools::Soap);
    hint_ = KORVO_HintManager::create(hintType::DragScratch, soap->getInitialPosition(), hands_.rubbingPoint(),
                                      Sprite::create(soap->getfilename()), 4, 1);
    addChild(hint_, SinkDepth::Hint);
    tutorial::hurryHint(hint_);
}

void SinkPage::hintWithTool(hintType gesture, SinkTools::Kind kind, Vec2 destination) {
    const KORVO_TouchObject* tool = tools_.tool(kind);
    hint_->setCurrentHint(gesture, tool->getInitialPosition(), destination, Sprite::create(tool->getfilename()));
}

void SinkPage::showReward() {
    hint_->stopAndRemove();
    hint_ = nullptr;
    room::showReward(this, SinkDepth::Reward, PAGE_NAME);
}

void SinkPage::pressedButton(Ref* sender) {
    // Once the home button has been released, no tool can be lifted any more.
    if (!busy_) tools_.lift(static_cast<KORVO_TouchObject*>(sender));
}

bool SinkPage::onTouchBegan(const Touch& touch) {
    fingerDown_ = true;
    child_->lookAtPoint(touch.location);
    return true;
}

void SinkPage::onTouchMoved(const Touch& touch) {
    if (!fingerDown_) return;
    child_->lookAtPoint(touch.location);
    KORVO_TouchObject* tool = tools_.getCurrentObject();
    // Only the finger that holds the tool may move it; a second finger just draws the child's
    // gaze.
    if (!tool || tool->getCurrTouchId() != touch.id) return;

    tool->setPosition(touch.location);
    switch (tool->getTag()) {
        case SinkTools::Soap: return useSoap(touch.location);
        case SinkTools::Towel: return useTowel(touch.location);
        case SinkTools::Toothbrush: return useToothbrush(touch.location);
        case SinkTools::HairDryer: return useHairDryer(touch.location);
    }
}

void SinkPage::onTouchEnded(const Touch&) {
    fingerDown_ = false;
    // The tool is fetched before putBack, since its tag is still needed afterwards.
    const Node* tool = tools_.getCurrentObject();
    if (!tool) return;
    tools_.putBack();
    hair_.stopBlowing();
    if (tool->getTag() == SinkTools::Toothbrush) teeth_.close();
    // Nothing measures how dry the hair is, so putting the dryer back is what completes this task.
    if (tool->getTag() == SinkTools::HairDryer) taskDone(Step::Hair);
}

void SinkPage::useSoap(Vec2 place) {
    hands_.soap(place);
    if (hands_.areClean()) taskDone(Step::Soap);
}

void SinkPage::useTowel(Vec2 place) {
    if (hands_.dry(place)) taskDone(Step::Towel);
}

void SinkPage::useToothbrush(Vec2 place) {
    // The mouth opens while the finger is above this height: on a screen 1000 high that is 400, or
    // 300 for the last aspect.
    const float opensAbove = byAspect(0.4f, 0.4f, 0.4f, 0.3f) * getScreenSize().height;
    if (place.y > opensAbove) {
        teeth_.open();
    } else {
        teeth_.close();
    }
    // The brush must be on the mouth during this very move, and it takes off its bit of dirt
    // before the check, so the stroke that removes the last of it also completes the task.
    if (teeth_.brush(tools_.brushHead()) && teeth_.areClean()) taskDone(Step::Teeth);
}

void SinkPage::useHairDryer(Vec2 place) {
    if (place.y > child_->getPositionY()) {
        hair_.blow();
    } else {
        hair_.stopBlowing();
    }
}

void SinkPage::rubinettoPressed(Ref*) {
    // The second tap does nothing while the first keeps the water running.
    if (basin_.isRunning()) return;
    playSound("rubinetto.mp3");
    // While the hands are still sliding, the press makes its sound and no more. Its release still
    // comes, and stopWater and moveBack can take that.
    if (hands_.areMoving()) return;
    basin_.turnTaps();
    hands_.moveUnderSpout();
    basin_.startWater();
    hands_.wet();
}

void SinkPage::rubinettoReleased(Ref*) {
    basin_.stopWater();
    hands_.moveBack();
}

void SinkPage::btnHomeReleased(Ref*) {
    // Only the first release counts, so the change of scene cannot be started twice.
    if (std::exchange(busy_, true)) return;
    KORVO_AudioEngine::sharedInstance()->stopAllEffects();
    runScene(GameManager::MainScene, true);
}
