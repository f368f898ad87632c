/*
 * Slides a panel's content in, with a veil fading behind it, and out again. `panelNode_` must be
 * set before the panel enters the stage, since `onEnter` places it at once. Closing only starts
 * the slide; the back key, the volume and the close report wait for `onExit`.
 */
#include "KORVO/widgets/KORVO_PanelLayer.h"

#include "KORVO/services/KORVO_AudioEngine.h"
#include "engine/actions/Actions.h"
#include "engine/platform/KeyValueStore.h"

namespace {

struct Volumes {
    float music, effects;
};
constexpr Volumes HUSHED{0.1f, 0.0001f};
constexpr Volumes USUAL{0.2f, 1.0f};

void setVolumes(Volumes volumes) {
    auto* audioEngine = KORVO_AudioEngine::sharedInstance();
    // A channel stored as disabled is left alone, or going back to the usual volumes would make it
    // heard again.
    if (!store().getBool("MUSIC_DISABLED")) audioEngine->setBackgroundMusicVolume(volumes.music);
    if (!store().getBool("SFX_DISABLED")) audioEngine->setEffectsVolume(volumes.effects);
}

}  // namespace

bool KORVO_PanelLayer::init() {
    if (!ModalLayer::init()) return false;
    getVeil()->setOpacity(0);
    return true;
}

void KORVO_PanelLayer::setPanelNode(Node* node) {
    panelNode_ = node;
    if (node && !node->getParent()) addChild(node);
}

void KORVO_PanelLayer::onEnter() {
    ModalLayer::onEnter();
    panelNode_->setPosition(positionPanelOut_);
    // With the animation off, the panel stays at its outer position until something moves it in.
    if (enablePanelAnimationOnEnter_) runAnimationOnEnter();
    if (turnDownVolume_) setVolumes(HUSHED);
}

void KORVO_PanelLayer::onExit() {
    if (turnDownVolume_) setVolumes(USUAL);
    // The key goes back first, so that a selector that leaves the page can turn it off for good.
    if (enabledManageKeyBackOnExit_) handBackKeyToParent();
    reportClosing();
    ModalLayer::onExit();
}

void KORVO_PanelLayer::onKeyReleased(Key key) {
    if (key == Key::Back) onBtnCloseClick(nullptr);
}

void KORVO_PanelLayer::runAnimationOnEnter() {
    fadeVeilTo(255);
    slideIn(panelNode_, positionPanelIn_, elasticForceIn_);
}

void KORVO_PanelLayer::runCloseAnimationAndRemove() {
    if (isClosing()) return;
    // Stops the panel's listeners before the slide, so that its buttons do not answer on the way
    // out.
    dispatcher().pauseListenersOf(this, true);
    fadeVeilTo(0);
    slideOutAndRemove(panelNode_, positionPanelOut_);
}

void KORVO_PanelLayer::fadeVeilTo(uint8_t opacity) {
    if (enableBckGray_) getVeil()->runAction(easeSineInOut(fadeTo(0.25f, opacity)));
}
