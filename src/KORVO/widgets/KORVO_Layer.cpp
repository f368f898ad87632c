/*
 * Gives pages and panels their key and touch listeners and looks after a single message box. Keys
 * pass through a flag that can be switched at any time, while touches start only on request. The
 * box is held weakly, because the scene graph owns it and it may vanish by itself.
 */
#include "KORVO/widgets/KORVO_Layer.h"

#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/KORVO_LocalizedString.h"
#include "KORVO/widgets/KORVO_MessageBox.h"

KORVO_Layer::KORVO_Layer()
    : screenSize_(stage().windowSize()), screenMiddle_(screenSize_.toVec2() / 2.0f), keyListener_(make<KeyListener>()) {
    // The flag is tested at each key because switching the back key off does not remove the
    // listener.
    keyListener_->onPressed = [this](Key key) {
        if (keyBackEnabled_) onKeyPressed(key);
    };
    keyListener_->onReleased = [this](Key key) {
        if (keyBackEnabled_) onKeyReleased(key);
    };
}

KORVO_Layer::~KORVO_Layer() {
    dispatcher().remove(touchListener_);
}

bool KORVO_Layer::init() {
    if (!Layer::init()) return false;
    setKeyBackButtonEnabled(true);
    return true;
}

void KORVO_Layer::setKeyBackButtonEnabled(bool enabled) {
    if (enabled == keyBackEnabled_) return;
    keyBackEnabled_ = enabled;
    if (enabled) dispatcher().add(keyListener_, this);
}

void KORVO_Layer::enableSingleTouch(DispatchPriorityMode mode) {
    if (touchListener_) return;
    touchListener_ = TouchListener::forwardingTo(this);
    touchListener_->swallows = notPassThrough_;
    // The scene graph mode uses priority 0 and the fixed mode -1.
    dispatcher().addFixed(touchListener_, mode == DispatchPriorityMode::SceneGraph ? 0 : -1, this);
}

void KORVO_Layer::showMessageBox(const std::string& text, int autoCloseSeconds, const char* timeoutText,
                                 bool closePanelNeeded, bool okOnTimeout, int tag) {
    // The old box goes first, so if the new one cannot be created the layer is left with none.
    removeMessageBox();
    const bool timed = autoCloseSeconds >= 1;
    auto* box = KORVO_MessageBox::create(text, KORVO_MessageBox::PICTURE, KORVO_MessageBox::usualWidthPercent(),
                                         timed ? nullptr : KORVO_MessageBox::OK_PICTURE, nullptr);
    if (!box) return;
    if (timed) {
        box->setAutoCloseDelay(autoCloseSeconds, timeoutText, okOnTimeout);
        box->setTimeoutSelector(this, &KORVO_Layer::eventTimeoutMessageBox);
    }
    box->setClosePanelNeeded(closePanelNeeded);
    box->setClosePanelSelector(this, &KORVO_Layer::eventCloseMessageBox);
    // The box must join the tree before `setmbox`, whose weak pointer does not keep it alive.
    addChild(box, MESSAGE_BOX_Z, tag);
    setmbox(box);
}

void KORVO_Layer::showOfflineNotice() {
    showMessageBox(KORVO_LocalizedString("noconnessione"), 4);
}

void KORVO_Layer::removeMessageBox() {
    if (mbox_) mbox_->removeFromParent();
    mbox_ = nullptr;
}

void KORVO_Layer::eventCloseMessageBox(Ref*) {
    // The box is asked before the pointer is cleared. If it has already gone, the layer stays.
    if (mbox_ && getmbox()->getClosePanelNeeded()) removeFromParent(Cleanup::No);
    mbox_ = nullptr;
}

// The cast holds because `setmbox` is the one place that stores a box, and it takes only this
// type.
KORVO_MessageBox* KORVO_Layer::getmbox() const {
    return static_cast<KORVO_MessageBox*>(mbox_.get());
}

void KORVO_Layer::setmbox(KORVO_MessageBox* box) {
    mbox_ = box;
}

bool KORVO_Layer::getStatusFacebookUnlock() {
    return KORVO_Bridge::sharedBridge()->getStatusFacebookUnlock();
}
