#include "game/care/ScreenDrops.h"

#include <algorithm>

#include "KORVO/widgets/KORVO_TouchObject.h"
#include "KORVO/widgets/Layout.h"
#include "engine/actions/Actions.h"

namespace {

constexpr int PLACING_ATTEMPTS = 50;

bool placeClearOf(const std::vector<Rect>& taken, Node* drop) {
    const Size window = stage().windowSize();
    const float margin = 0.1f * window.height;
    for (int attempt = 0; attempt < PLACING_ATTEMPTS; ++attempt) {
        drop->setPosition(
            {margin + random::between(0, 0.8f * window.width), margin + random::between(0, 0.8f * window.height)});
        const Rect box = drop->getBoundingBox();
        if (std::ranges::none_of(taken, [&](const Rect& other) { return other.intersects(box); })) return true;
    }
    return false;
}

void hitAndRunDown(Node* drop) {
    const float scale = drop->getScale();
    const Vec2 below{drop->getPositionX(), -drop->getBoundingBox().size.height};
    const int opacity = random::integer(120, 149);
    const float flightSeconds = random::between(0.8667f, 0.9334f);
    const float runSeconds = random::between(2.6f, 3);

    Action* hit = easeSineInOut(spawn(fadeIn(0.15f), scaleTo(0.15f, scale)));
    Action* runDown = easeSineInOut(
        spawn(moveTo(runSeconds, below), scaleTo(runSeconds, 0.4f * scale), fadeTo(runSeconds, opacity * 3 / 4)));
    drop->setScale(0);
    drop->setOpacity(0);
    drop->runAction(sequence(delay(flightSeconds), hit, runDown, removeSelf()));
}

}  // namespace

void addScreenDrops(Node* page, int z, Color3 color) {
    std::vector<Rect> taken;
    for (int left = random::integer(10, 19); left > 0; --left) {
        auto* drop = KORVO_TouchObject::create(format("bagnaSchermo%d.png", random::below(3)));
        drop->removeFromDispatcher();
        drop->setColor(color);
        scaleToWidth(drop, random::between(0.05f, 0.2f) * stage().windowSize().width);
        if (!placeClearOf(taken, drop)) continue;
        taken.push_back(drop->getBoundingBox());
        page->addChild(drop, z);
        hitAndRunDown(drop);
    }
}
