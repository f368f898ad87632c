/*
 * Lays a veil over the window, claims touches and keys, and moves content in and out with elastic
 * actions. Entering takes the back key from a parent that is a KORVO_Layer; it returns only
 * through handBackKeyToParent, which slideOutAndRemove does not call.
 */
#include "KORVO/widgets/ModalLayer.h"

#include "KORVO/services/KORVO_Notifications.h"
#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "engine/actions/Actions.h"

namespace {

constexpr char filename_back_gray[] = "ui_bckgrayalpha.png";
constexpr int SLIDE_IN_TAG = 8400;

}  // namespace

bool ModalLayer::init() {
    veil_ = Sprite::create(filename_back_gray);
    if (!KORVO_Layer::init() || !veil_) return false;
    enableSingleTouch();
    swallowKeys();
    stretchToCover(veil_);
    addChild(veil_);
    return true;
}

void ModalLayer::onEnter() {
    KORVO_Layer::onEnter();
    setKeyBackButtonEnabled(true);
    setParentBackKey(false);
    notifications().post(NOTIFY_DisablePropagateEvent);
}

void ModalLayer::slideIn(Node* content, Vec2 place, float elasticPeriod) {
    playSound(SPRING_SOUND);
    content->runAction(easeElasticOut(moveTo(1, place), elasticPeriod), SLIDE_IN_TAG);
}

void ModalLayer::slideOutAndRemove(Node* content, Vec2 place) {
    closing_ = true;
    playSound(SPRING_SOUND);
    // The slide in lasts a second, so without this an early close would leave two moves setting
    // the same position.
    content->stopActionByTag(SLIDE_IN_TAG);
    // The layer is removed by the last step, after the 0.3 second move.
    content->runAction(sequence(easeElasticIn(moveTo(0.3f, place), 10), call([this] { removeFromParent(); })));
}

void ModalLayer::handBackKeyToParent() {
    setKeyBackButtonEnabled(false);
    setParentBackKey(true);
}

void ModalLayer::setParentBackKey(bool enabled) {
    if (auto* parent = dynamic_cast<KORVO_Layer*>(getParent())) parent->setKeyBackButtonEnabled(enabled);
}
