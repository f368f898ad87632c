/*
 * Shows a thought balloon whose opening animation depends on the room it leads to. `open` plays it
 * with the sound, while `opening` only builds the action.
 */
#include "game/common/Balloon.h"

#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"

Balloon* Balloon::create(To room, Vec2 corner) {
    auto* balloon = make<Balloon>();
    balloon->setfilename("baloon0.png");
    if (!balloon->initWithFile(balloon->getfilename())) return nullptr;
    balloon->room_ = room;
    balloon->setAnchorPoint({0, 0});
    balloon->setPosition(corner);
    // Needs the loaded picture's width. The anchor is the bottom left corner, so scaling leaves
    // that corner in place.
    scaleToWidth(balloon, 0.5f * stage().windowSize().width);
    return balloon;
}

void Balloon::open() {
    runAction(opening());
    playSound(SOUND);
}

Action* Balloon::opening() const {
    spriteFrames().addSheet("Baloons_Baloons.plist");
    const char* name = room_ == To::Bathroom ? "BaloonBathroom_in" : "BaloonBedroom_in";
    return animate(animations().get(name, "Baloons_SheetAnimations.plist"));
}
