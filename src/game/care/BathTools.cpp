/*
 * Puts the liftable objects in their homes and carries one at a time through being held, used over
 * the tub and sent back. `lift` moves the object from its home's parent to the page, `approachTub`
 * turns the finger's distance from the tub into a tilt, a pour or a drop, and `release` flies it
 * home, where `restoreObject` undoes what `lift` changed. The object's tag is the key to its
 * picture, home and parent, so it has to stay a `Tool` value.
 */
#include "game/care/BathTools.h"

#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "game/care/BathLayout.h"
#include "game/care/BathTub.h"
#include "game/common/Washing.h"

namespace {

using Tool = BathTools::Tool;

// Indexed by `bottle - RoseBottle`, so the order has to follow the enum's. `TINTS` is indexed the
// same way from `GreenBottle`.
constexpr const char* FLOWERS[] = {"rosa_BathroomPage.png", "flower_BathroomPage.png", "flower2_BathroomPage.png"};
constexpr Color3 TINTS[] = {{120, 240, 189}, {255, 202, 84}, {226, 161, 255}};
constexpr float FULL_TILT = -90;
// Reached when the finger is at 85% of the pour radius: -90 * (1 - 0.85) = -13.5.
constexpr float POURING_TILT = -13.5f;

Tool toolOf(const Node* object) {
    return static_cast<Tool>(object->getTag());
}

// Leans on the enum's order: flower bottles, then tinting ones, then the rest.
bool isBottle(Tool tool) {
    return tool <= BathTools::PurpleBottle;
}

bool tints(Tool tool) {
    return isBottle(tool) && tool >= BathTools::GreenBottle;
}

bool isToy(Tool tool) {
    return tool == BathTools::Duck || tool == BathTools::Ball;
}

const char* liftingSound(Tool tool) {
    switch (tool) {
        case BathTools::Duck: return "anatra_BathroomPage.mp3";
        case BathTools::Ball: return "palla_BathroomPage.mp3";
        default: return "bottle_down_1.mp3";
    }
}

}  // namespace

void BathTools::build(Node* page, Node* cupboard, Node* pipes, BathTub* tub, const Selector& onPressed) {
    page_ = page;
    cupboard_ = cupboard;
    pipes_ = pipes;
    tub_ = tub;

    // On the narrowest screens the shower hangs in front of the top shelf's first place.
    const bool narrow = aspectBand() == 4;
    add(RoseBottle, {0.26f, 0.41f}, 0.7f, onPressed);
    add(DaisyBottle, {0.5f, 0.41f}, 0.5f, onPressed);
    add(VioletBottle, {0.75f, 0.41f}, 0.7f, onPressed);
    add(GreenBottle, {narrow ? 0.5f : 0.26f, 0.77f}, 0.5f, onPressed);
    // Where the yellow bottle is left out it has no entry in `homes_`, so `homeOf` would throw for
    // it.
    if (!narrow) add(YellowBottle, {0.5f, 0.77f}, 0.5f, onPressed);
    add(PurpleBottle, {0.75f, 0.77f}, 0.5f, onPressed);
    add(Duck, {0.5f, 0.13f}, 0.2f, onPressed);
    add(Ball, {0.75f, 0.13f}, 0.3f, onPressed);
    add(Sponge, {-0.4f, 0.55f}, 0, onPressed);
}

/// Its home is at `share` of its parent's box, raised by `rise` of its own height.
void BathTools::add(Tool tool, Vec2 share, float rise, const Selector& onPressed) {
    auto* object = isBottle(tool) ? KORVO_TouchObjectShadow::create(pictureOf(tool))
                                  : KORVO_TouchObjectShadow::createWithSpriteFrameName(pictureOf(tool));
    Node* parent = homeParentOf(tool);
    homes_[tool] = pointIn(parent, share.x, share.y) + Vec2(0, rise * object->getContentSize().height);
    if (isToy(tool)) object->setAnchorPoint({0.5f, 0});
    object->setPosition(homes_[tool]);
    object->setNotPassThrough(false);
    object->setSelectorPressed(onPressed);
    object->showShadow();
    parent->addChild(object, 0, tool);
}

std::string BathTools::pictureOf(Tool tool) {
    switch (tool) {
        case Duck: return "anatra_BathroomPage.png";
        case Ball: return "palla_BathroomPage.png";
        case Sponge: return "spugna_BathroomPage.png";
        default: return format("shampo%d_BathroomPage.png", tool);
    }
}

Vec2 BathTools::homeOf(Tool tool) const {
    return bath::inParent(homeParentOf(tool), homes_.at(tool));
}

void BathTools::lift(KORVO_TouchObjectShadow* object) {
    if (currentObject_ || washing::isFlyingHome(object)) return;
    const Tool tool = toolOf(object);
    setCurrentObject(object);
    setobjectPos(homes_.at(tool));
    if (BathTub::isFloating(object)) playSound("doccia_splash.mp3");
    BathTub::stopFloating(object);
    playSound(liftingSound(tool));

    // It keeps its listener, and with it the finger, through the change of parent.
    const Vec2 place = page_->convertToNodeSpace(object->getParent()->convertToWorldSpace(object->getPosition()));
    object->setDisableDispatcher(true);
    // `currentObject_` already holds a reference, which keeps the object alive while it has no
    // parent.
    object->removeFromParent(Cleanup::No);
    page_->addChild(object, bath::HeldDepth);
    object->setPosition(place);
    object->hideShadow();
    // The cupboard's scale no longer reaches the object through its parent, so it is multiplied in
    // here, with 15% added while held.
    object->setScale(1.15f * cupboard_->getScale());
    object->setRotation(0);
    if (tints(tool)) object->setTexture(textures().load(format("shampo%dOpen_BathroomPage.png", tool)));
}

BathTools::Outcome BathTools::approachTub(Vec2 finger) {
    const Tool tool = toolOf(currentObject_);
    const float distance = glm::distance(finger, tub_->centre());
    if (isToy(tool)) {
        if (distance > tub_->dropRadius()) return Outcome::Nothing;
        tub_->dropIn(currentObject_);
        // The finger may still be down, but a later `release` finds nothing held and returns.
        letGo();
        return Outcome::ToyDropped;
    }
    // At half the radius the tilt is -45 degrees. Beyond the radius the clamp keeps the bottle
    // upright, where it would otherwise lean the other way.
    const float tilt = FULL_TILT * std::max(0.0f, 1 - distance / tub_->pourRadius());
    currentObject_->setRotation(tilt);
    return tilt < POURING_TILT && isBottle(tool) ? pour(tool) : Outcome::Nothing;
}

BathTools::Outcome BathTools::pour(Tool bottle) {
    int& lastOfItsKind = tints(bottle) ? lastTintBottle_ : lastFlowerBottle_;
    // This runs on each move of the finger near the tub, so a bottle pours once and not again
    // until another of its kind has poured. Tints and flowers are remembered apart.
    if (std::exchange(lastOfItsKind, bottle) == bottle) return Outcome::Nothing;
    playSound("svuota_shampoo.mp3");
    if (!tints(bottle)) {
        tub_->scatterFlowers(FLOWERS[bottle - RoseBottle], bottle);
        return Outcome::Nothing;
    }
    tub_->tint(TINTS[bottle - GreenBottle]);
    return Outcome::Tinted;
}

void BathTools::release(bool overTub) {
    KORVO_TouchObjectShadow* object = currentObject_;
    if (!object) return;
    if (isToy(toolOf(object)) && overTub) {
        tub_->dropIn(object);
    } else {
        // The object flies as a child of the page, while `objectPos_` is in its home's parent,
        // hence the conversion. It has to be read before `letGo` zeroes it.
        const Vec2 home = bath::inParent(homeParentOf(toolOf(object)), objectPos_);
        washing::flyHome(
            object, home, [this, object] { restoreObject(object); }, "bottle_down_2.mp3");
    }
    letGo();
}

void BathTools::letGo() {
    setCurrentObject(nullptr);
    setobjectPos({0, 0});
}

void BathTools::restoreObject(KORVO_TouchObjectShadow* object) const {
    const Tool tool = toolOf(object);
    object->setCurrTouchId(KORVO_TouchObject::NO_TOUCH);
    if (tints(tool)) object->setTexture(textures().load(pictureOf(tool)));
    object->removeFromParent(Cleanup::No);
    homeParentOf(tool)->addChild(object, 0);
    // The home's parent applies its own scale again.
    object->setScale(1);
    object->setPosition(homes_.at(tool));
    object->showShadow();
}
