/*
 * Builds a dial from three pictures laid over each other, the needle last and so on top, and
 * scales them together through the node itself.
 */
#include "game/outdoors/DirtGauge.h"

#include "KORVO/widgets/Layout.h"

bool DirtGauge::init() {
    const Size window = stage().windowSize();
    const Sprite* dial = addPicture("dirtymeter_base.png");
    // A dial picture 500 wide in a window 1000 wide gets the scale 0.6.
    setScale(0.3f * window.width / dial->getContentSize().width);
    setPosition(0.5f * window.width, byAspect(0.89f, 0.89f, 0.92f, 0.92f) * window.height);
    lights_ = addPicture("DirtyMeter_LuciRosse.png");
    lights_->setOpacity(0);
    needle_ = addPicture("dirtymeter_lancetta.png");
    needle_->setAnchorPoint({0.49f, 0.48f});
    return true;
}

Sprite* DirtGauge::addPicture(const char* file) {
    auto* picture = Sprite::create(file);
    addChild(picture);
    return picture;
}

void DirtGauge::blink() {
    lights_->runAction(
        forever(sequence(easeSineInOut(fadeIn(0.25f)), easeSineInOut(fadeOut(0.25f)), delay(1.0f / 12))));
}

void DirtGauge::fadeAway(float seconds) {
    // The blinking repeats forever and would go on changing the opacity of the lights during the
    // fade.
    lights_->stopAllActions();
    for (Node* picture : getChildren()) picture->runAction(fadeOut(seconds));
}
