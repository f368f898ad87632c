/*
 * Makes the missiles, splats, mud lumps and sounds of a throw, drawing sizes, angles and file
 * numbers at random. It keeps no state; the caller adds a missile or screen splat to the scene,
 * while stickMudOn adds its lump itself.
 */
#include "game/outdoors/Throwing.h"

#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"

namespace throwing {

Sprite* createMissile(SpriteFrame* frame) {
    const float windowWidth = stage().windowSize().width;
    auto* missile = Sprite::createWithSpriteFrame(frame);
    scaleToWidth(missile, random::between(0.2f, 0.5f) * windowWidth);
    missile->setRotation(random::between(0, 360));
    // Comes after the scaling, since the drop below the window is measured from the scaled box.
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
    // Hung by its top edge: in a window 1000 high the picture reaches from 1000 down to -330.
    splat->setAnchorPoint({0.5f, 1});
    splat->setPosition(random::between(0, window.width), window.height);
}

Sprite* stickMudOn(Node* victim, float u, float v) {
    auto* mud = Sprite::createWithSpriteFrameName("fango.png");
    scaleToWidth(mud, 0.4f * victim->getContentSize().width);
    mud->setPosition(pointIn(victim, u, v));
    mud->setRotation(random::between(0, 180));
    victim->addChild(mud);
    return mud;
}

void scream() {
    playSound(format("war_scream_%d.wav", random::integer(1, 12)));
}

}  // namespace throwing
