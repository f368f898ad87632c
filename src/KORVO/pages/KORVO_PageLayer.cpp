/*
 * Carries a page from entry to exit, with input switched off at both ends. Entry ends in
 * `finishEntering`, reached from the end of the curtain's movement or, without a curtain, from the
 * end of the scene transition. Leaving starts in `runScene`, which either lowers the curtain and
 * changes the scene once it is down, or changes it at once with a transition. `leaving_` ties the
 * two together: `onEnter` clears it, `runScene` and `onExit` set it, and while it is set neither a
 * second departure nor a late end of entry has any effect.
 */
#include "KORVO/pages/KORVO_PageLayer.h"

#include "KORVO/pages/KORVO_GameManager.h"
#include "KORVO/pages/KORVO_PopupManager.h"
#include "KORVO/remote/KORVO_AdvManager.h"
#include "KORVO/services/BuildSettings.h"
#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/KORVO_Notifications.h"
#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Transitions.h"

namespace {

// `runScene` handles Curtain itself, so the default serves QuickFlip and the numbers without a
// name, such as 5.
Transition* transitionOf(KORVO_PageLayer::TransitionTypes type) {
    using enum KORVO_PageLayer::TransitionTypes;
    constexpr float SLIDE_TIME = 1.5f;
    switch (type) {
        case SlowFlip: return angularFlipTransition(0.5f, FlipOver::Left);
        case RotoZoom: return rotoZoomTransition(0.5f);
        case SlideFromLeft: return slideTransition(SLIDE_TIME, WindowEdge::Left);
        case SlideFromRight: return slideTransition(SLIDE_TIME, WindowEdge::Right);
        case SlideFromBottom: return slideTransition(SLIDE_TIME, WindowEdge::Bottom);
        case SlideFromTop: return slideTransition(SLIDE_TIME, WindowEdge::Top);
        default: return angularFlipTransition(0.1f);
    }
}

void refreshRemotePictures() {
    auto* content = KORVO_AdvManager::sharedInstance();
    content->startUpdateBanner();
    content->checkStoreImagesAndSetUDEF();
    content->checkStorePlusImagesAndSetUDEF(false);
}

Action* glideTo(Vec2 place) {
    return easeInOut(moveTo(1, place), 2);
}

}  // namespace

bool KORVO_PageLayer::init() {
    if (!KORVO_Layer::init()) return false;
    // The member starts false, so it is this line that gives a page its curtain; whoever wants
    // none must turn it off between `init` and `onEnter`.
    setEnablePageLayerAnimationOnEnter(true);
    setKeyBackButtonEnabled(false);
    notifications().addObserver(this, NOTIFY_EnterBackground, &KORVO_PageLayer::onEnterBackground);
    notifications().addObserver(this, NOTIFY_EnterForeground, &KORVO_PageLayer::onEnterForeground);
    refreshRemotePictures();
    if (countsAsGameAction_) KORVO_PopupManager::sharedInstance()->actionEvent();
    return true;
}

void KORVO_PageLayer::onEnter() {
    leaving_ = false;
    KORVO_Layer::onEnter();
    dispatcher().setEnabled(false);
    if (enablePageLayerAnimationOnEnter_) raiseCurtain();
}

void KORVO_PageLayer::onEnterTransitionFinished() {
    // With a curtain nothing happens here, because `endAnimationOnEnter` finishes the entry when
    // the curtain is up.
    if (!enablePageLayerAnimationOnEnter_) finishEntering();
}

void KORVO_PageLayer::endAnimationOnEnter() {
    removeChild(curtain_);
    curtain_ = nullptr;
    finishEntering();
}

void KORVO_PageLayer::finishEntering() {
    // The curtain can finish rising after `runScene` was called; turning input on then would undo
    // what `runScene` switched off.
    if (manuallyManageKeyBackAndDispatcher_ || leaving_) return;
    dispatcher().setEnabled(true);
    setKeyBackButtonEnabled(true);
    onAllEnterTransitionFinished();
}

void KORVO_PageLayer::onExit() {
    // Panels that go down with the page still call their close selectors, which must not lead anywhere.
    leaving_ = true;
    KORVO_Layer::onExit();
}

void KORVO_PageLayer::onKeyReleased(Key key) {
    if (key == Key::Back) onBtnBackClick(nullptr);
}

void KORVO_PageLayer::onBtnBackClick(Ref*) {
    runScene(KORVO_GameManager::current()->getMainScene(), true);
}

void KORVO_PageLayer::openPellwickAppSite() {
    KORVO_Bridge::sharedBridge()->openURL(buildSettings().webSite);
}

void KORVO_PageLayer::runScene(int scene, bool animateNextPage, TransitionTypes type) {
    // Tests and sets in one step, so a second call returns before it can change `nextScene_` or
    // start another scene change.
    if (std::exchange(leaving_, true)) return;
    nextScene_ = scene;
    setKeyBackButtonEnabled(false);
    dispatcher().setEnabled(false);
    // From here on the flag no longer speaks of this page: it keeps the choice for the next one
    // until `endAnimationOnExit` passes it on.
    setEnablePageLayerAnimationOnEnter(animateNextPage);

    if (type == TransitionTypes::Curtain) {
        lowerCurtain();
    } else {
        stage().replaceScene(KORVO_GameManager::current()->getScene(scene, false), transitionOf(type));
    }
}

void KORVO_PageLayer::endAnimationOnExit() {
    // The next page is created only now, when the curtain is fully down.
    stage().replaceScene(KORVO_GameManager::current()->getScene(nextScene_, enablePageLayerAnimationOnEnter_));
}

void KORVO_PageLayer::configTransitionScaleAndPosition() {
    removeChild(curtain_);
    curtain_ = Sprite::create(withAspectSuffix("TransazioneA.png"));
    const Size screen = getScreenSize();
    const Size design = byAspect(Size(768, 1024), Size(640, 960), Size(640, 1136), Size(976, 2048));
    const float toDesign = design.width / curtain_->getContentSize().width;
    // The width always comes out as the screen's, while the height follows the design's
    // proportions. A picture 384 wide with a 768 by 1024 design gives `toDesign` 2, and on a 1536
    // by 2048 screen both scales are 4.
    curtain_->setScale(screen.width / design.width * toDesign, screen.height / design.height * toDesign);
    curtain_->setAnchorPoint({0.5f, 1});
    curtainClosed_ = {screen.width / 2, screen.height};
    // Read after the scale is set. With a screen 1024 high and a box 1100 high, the top edge goes
    // from 1024 up to 2124, which leaves the bottom edge at the top of the screen.
    curtainOpen_ = curtainClosed_ + Vec2(0, curtain_->getBoundingBox().size.height);
}

void KORVO_PageLayer::raiseCurtain() {
    configTransitionScaleAndPosition();
    playSound("tran_out.mp3");
    moveCurtain(curtainClosed_, sequence(glideTo(curtainOpen_), call([this] { endAnimationOnEnter(); })));
}

void KORVO_PageLayer::lowerCurtain() {
    configTransitionScaleAndPosition();
    playSound("tran_in.mp3");
    // The first move ends where the curtain already stands, so it only puts a hundredth of a
    // second before the descent.
    moveCurtain(curtainOpen_,
                sequence(moveTo(0.01f, curtainOpen_), glideTo(curtainClosed_), call([this] { endAnimationOnExit(); })));
}

void KORVO_PageLayer::moveCurtain(Vec2 from, Action* movement) {
    curtain_->setPosition(from);
    addChild(curtain_, CURTAIN_Z);
    curtain_->runAction(movement);
}
