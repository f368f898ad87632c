/*
 * Lays out three pairs of bottles and swaps the two pictures of a pair as a bottle is taken and
 * returned. `take` hides the closed bottle and brings out the open one; `putBack` or `dropBack`
 * then flies the open one home, and the end of that flight restores the whole shelf. The colours,
 * spouts and bottles are all indexed by the detergent's number minus one, so `None` must not be
 * passed to the methods that look one up.
 */
#include "game/laundry/DetergentShelf.h"

#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "engine/actions/Actions.h"

namespace {

constexpr std::array DETERGENTS{DetergentShelf::Green, DetergentShelf::Pink, DetergentShelf::Poison};
constexpr std::array<Color3, 3> COLORS{{{151, 208, 126}, {255, 176, 240}, {43, 62, 206}}};
/// In shares of an open bottle's picture.
const std::array<Vec2, 3> SPOUTS{{{0.5f, 1.025f}, {0.45f, 1.025f}, {0.55f, 1.05f}}};
constexpr int SIGN_PULSE_TAG = 1;

/// The three places along the shelf, as shares of its width, in a random order.
std::vector<float> drawPlaces() {
    constexpr std::array PLACES{0.27f, 0.51f, 0.75f};
    std::vector<float> drawn;
    // Draws until all three places have come up, throwing repeats away. Exact comparison of floats
    // works here because the values are copies of the same constants.
    while (drawn.size() < PLACES.size()) {
        const float place = PLACES[random::below(PLACES.size())];
        if (std::ranges::count(drawn, place) == 0) drawn.push_back(place);
    }
    return drawn;
}

KORVO_TouchObjectShadow* makeBottle(const std::string& file, Vec2 home, float scale) {
    auto* bottle = KORVO_TouchObjectShadow::create(file);
    bottle->setPosition(home);
    bottle->setScale(scale);
    bottle->setNotPassThrough(false);
    return bottle;
}

Sprite* addSign(Node* bottle, const std::string& file) {
    auto* sign = Sprite::create(file);
    scaleToWidth(sign, 0.5f * bottle->getContentSize().width);
    sign->setPosition(pointIn(bottle, 0.5f, 0.4f));
    bottle->addChild(sign);
    return sign;
}

}  // namespace

Color3 DetergentShelf::colorOf(Detergent detergent) {
    // Green is 1 and takes entry 0; Poison is 3 and takes entry 2.
    return COLORS[detergent - 1];
}

std::string DetergentShelf::openPictureOf(Detergent detergent) {
    return format("detersivo%d_aperto_WashPage.png", detergent);
}

void DetergentShelf::addTo(Node* page, int carriedZ) {
    auto* shelf = Sprite::create("mensola_washpage.png");
    scaleToWidth(shelf, 0.7f * page->getContentSize().width);
    shelf->setPosition(pointIn(page, 0.625f, 0.7f));

    auto* shadow = Sprite::create("mensolaOmbre_WashPage.png");
    shadow->setScale(shelf->getScale());
    shadow->setPosition(shelf->getBoundingBox().at(0.5f, 1));

    page->addChild(shadow);
    // The order of adding sets what covers what: the shadow lies behind the closed bottles, and
    // the shelf, added last, in front of their feet. The signs need the bottles to exist already.
    addBottles(page, shelf, carriedZ);
    addPoisonSigns();
    page->addChild(shelf);
}

void DetergentShelf::addBottles(Node* page, const Node* shelf, int carriedZ) {
    const std::vector<float> places = drawPlaces();
    for (const Detergent detergent : DETERGENTS) {
        // These are references into `bottles_`, so the assignments below fill the stored entry.
        auto& [open, closed, home] = bottles_[detergent - 1];
        home = shelf->getBoundingBox().at(places[detergent - 1], 0.925f);

        open = makeBottle(openPictureOf(detergent), home, shelf->getScale());
        open->setVisible(false);
        page->addChild(open, carriedZ, detergent);

        closed = makeBottle(format("detersivo%d_chiuso_WashPage.png", detergent), home, shelf->getScale());
        // Anchored at its foot, the closed bottle stands on `home`.
        closed->setAnchorPoint({0.5f, 0});
        closed->showShadow();
        page->addChild(closed);
    }
}

void DetergentShelf::addPoisonSigns() {
    // One draw serves both bottles, so the sign stays the same when the poison is opened.
    const std::string file = format("simbolo_tossico_%d.png", random::integer(1, 3));
    addSign(bottle(Poison).open, file);
    poisonSign_ = addSign(bottle(Poison).closed, file);
    // Kept as the resting size, which each pulse starts from and returns to.
    toxicScale_ = poisonSign_->getScale();
}

DetergentShelf::Detergent DetergentShelf::detergentAt(Vec2 point) const {
    for (const Detergent detergent : DETERGENTS) {
        KORVO_TouchObject* closed = bottle(detergent).closed;
        // A hidden closed bottle is one that has been taken, so it can't be picked a second time.
        if (closed->isVisible() && closed->containsTouchLocation(point)) return detergent;
    }
    return None;
}

bool DetergentShelf::isBottleFlying() const {
    return std::ranges::any_of(bottles_, [](const Bottle& bottle) { return bottle.open->hasAction(FLIGHT_TAG); });
}

KORVO_TouchObject* DetergentShelf::take(Detergent detergent) {
    bottle(detergent).closed->setVisible(false);
    KORVO_TouchObject* open = bottle(detergent).open;
    open->setVisible(true);
    open->removeFromDispatcher();
    // The parent has to be read before the bottle is removed. Adding it again puts it after its
    // siblings, and the reference in `bottles_` keeps it alive in between.
    Node* page = open->getParent();
    open->removeFromParent();
    page->addChild(open);
    return open;
}

void DetergentShelf::putBack(Detergent detergent) {
    const Bottle& held = bottle(detergent);
    // Raised by half the bottle's height, because `detergentHome` marks the foot of a standing
    // bottle.
    fly(detergent, held.detergentHome + Vec2(0, held.open->getBoundingBox().size.height / 2), 0.15f);
    if (detergent == Poison) pulsePoisonSign();
}

void DetergentShelf::dropBack(Detergent detergent) {
    fly(detergent, bottle(detergent).detergentHome, 0.25f);
}

void DetergentShelf::fly(Detergent detergent, Vec2 target, float seconds) {
    Action* flight = spawn(easeSineInOut(moveTo(seconds, target)), easeSineInOut(rotateTo(seconds, 0)));
    // The tag covers the whole sequence, which is how `isBottleFlying` recognises a flight. The
    // callback holds a plain `this`, so the shelf must outlive it.
    bottle(detergent).open->runAction(sequence(flight, call([this] { restoreBottles(); }), sound("bottle_down_2.mp3")),
                                      FLIGHT_TAG);
}

void DetergentShelf::restoreBottles() {
    // Resets all three bottles, not just the one that flew, so no other bottle should be in the
    // hand when a flight ends.
    for (const auto& [open, closed, home] : bottles_) {
        open->setVisible(false);
        open->setPosition(home);
        open->setRotation(0);
        closed->setVisible(true);
    }
}

void DetergentShelf::pulsePoisonSign() {
    // A pulse may still be running from an earlier return. It is stopped and the size reset, so
    // that two pulses don't pull at the same scale.
    poisonSign_->stopActionByTag(SIGN_PULSE_TAG);
    poisonSign_->setScale(toxicScale_);
    Action* pulse = sequence(easeInOut(scaleTo(0.6f, 1.5f * toxicScale_), 2), easeInOut(scaleTo(0.6f, toxicScale_), 2));
    // The sign sits on the closed bottle, which reappears when the 0.15 second flight ends. Growth
    // begins after 0.25 seconds, so the pulse is seen from its start.
    poisonSign_->runAction(sequence(scaleTo(0.1f, toxicScale_), delay(0.15f), repeat(pulse, 2)), SIGN_PULSE_TAG);
}

Vec2 DetergentShelf::spoutOf(Detergent detergent) const {
    const Node* open = bottle(detergent).open;
    // Converting from the bottle's own space makes the spout follow its tilt and scale. A height
    // share above 1 lies just over the top of the picture.
    return open->convertToWorldSpace(SPOUTS[detergent - 1] * open->getContentSize().toVec2());
}

Vec2 DetergentShelf::middleOf(Detergent detergent) const {
    return bottle(detergent).closed->getBoundingBox().centre();
}
