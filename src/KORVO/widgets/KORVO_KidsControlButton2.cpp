/*
 * Puts a question panel between the release of a button and the selector that it runs. The setters
 * keep a gated selector away from the base class, so the base has nothing to call by itself. A
 * release that counts leads to `openGate`, which hangs the panel above the button in the tree, and
 * the panel calls back into the button when it is answered or closed.
 */
#include "KORVO/widgets/KORVO_KidsControlButton2.h"

#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/widgets/KORVO_KidsControlPopUp.h"

KORVO_KidsControlButton2* KORVO_KidsControlButton2::create(const std::string& normal, const char* pressed,
                                                           const char* tapSound) {
    return makeAndInit<KORVO_KidsControlButton2>(normal, pressed, tapSound);
}

KORVO_KidsControlButton2* KORVO_KidsControlButton2::createWithSpriteFrameName(const std::string& normal,
                                                                              const char* pressed,
                                                                              const char* tapSound) {
    auto* button = make<KORVO_KidsControlButton2>();
    return button->initWithSpritesFrameName(normal, pressed, tapSound) ? button : nullptr;
}

// Both setters write the same `gateOff_` and `gated_`, so the last call decides for the whole
// button. The base gets an empty selector when the gate is on, which also drops one set earlier.
void KORVO_KidsControlButton2::setSelectorPressed(Selector selector, bool gateOff) {
    gateOff_ = gateOff;
    KORVO_Button::setSelectorPressed(gateOff ? selector : Selector());
    if (!gateOff) gated_ = std::move(selector);
}

void KORVO_KidsControlButton2::setSelectorRelease(Selector selector, bool gateOff) {
    gateOff_ = gateOff;
    KORVO_Button::setSelectorRelease(gateOff ? selector : Selector());
    if (!gateOff) gated_ = std::move(selector);
}

void KORVO_KidsControlButton2::eventReleasedInternal(const Touch& touch) {
    KORVO_Button::eventReleasedInternal(touch);
    if (gateOff_ || !releaseCounts(touch)) return;
    // This must come before `openGate`, which reads the panel's options and looks for its parent
    // afterwards, so that changes made in the callback still count.
    preOpen_(this);
    openGate();
}

// Takes the nearest layer above the button. Without one it reports an error event and falls back
// to the running scene, which the caller still checks for null.
Node* KORVO_KidsControlButton2::findHomeForGate() const {
    for (Node* above = getParent(); above; above = above->getParent()) {
        if (dynamic_cast<KORVO_Layer*>(above)) return above;
    }
    KORVO_Bridge::sharedBridge()->trackEvent("Error", "KidsControl", "eventReleasedInternal", 0);
    return stage().runningScene();
}

void KORVO_KidsControlButton2::openGate() {
    Node* home = findHomeForGate();
    auto* gate = KORVO_KidsControlPopUp::create(simplified_);
    if (!home || !gate) return;
    gate->setEnabledManageKeyBackOnExit(manageKeyBackOnExit_);
    gate->setPlayButtonPressedSelector(this, &KORVO_KidsControlButton2::gateUnlocked);
    gate->setClosePanelSelector(this, &KORVO_KidsControlButton2::gateClosed);
    home->addChild(gate, KORVO_KidsControlPopUp::Z_ORDER, KORVO_KidsControlPopUp::TAG);
}
