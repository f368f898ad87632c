#include "game/outdoors/Throwing.h"

#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"

namespace throwing {

Sprite* createMissile(SpriteFrame* frame) {
    const float windowWidth = stage().windowSize().width;
    auto* missile = Sprite::createWithSpriteFrame(frame);
    scaleToWidth(missile, random::between(0.2f, 0.5f) * windowWidth);
    missile->setRotation(random::between(0, 360));
    missile->setPosition(random::between(0, windowWidth), -missile->getBoundingBox().size.height);
    return missile;
}

float randomSpin() {
    const float degrees = random::between(0, 720);
    return random::sign() * degrees;
}

Action* woosh() {
    return sound(format("woosh%d.mp3", random::integer(1, 3)));
}

std::string screenSplatFile(const std::string& name) {
    return format("%s_HD_%d.png", name.c_str(), random::integer(1, 2));
}

void hangOnScreen(Sprite* splat) {
    const Size window = stage().windowSize();
    scaleToHeight(splat, 1.33f * window.height);
    splat->setAnchorPoint({0.5f, 1});
    splat->setPosition(random::between(0, window.width), window.height);
}

}  // namespace throwing
