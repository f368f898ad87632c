/*
 * Swaps the hair for grid copies that can be distorted, and runs the dryer's sounds in step with
 * them. blow may be called on every move of the dryer and stopBlowing at any time, since both
 * check what is already under way.
 */
#include "game/care/SinkHair.h"

#include "KORVO/widgets/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/actions/GridEffects.h"

// Without front hair there are no grids, and blowing then only shuts the eyes and plays the
// sounds.
void SinkHair::setUp(CharacterNode* child) {
    child_ = child;
    DressObject* front = child->getCapelliObject();
    if (!front) return;
    replaceWithGrid(front);
    if (DressObject* back = front->getObjectPart()) replaceWithGrid(back);
}

void SinkHair::replaceWithGrid(DressObject* hair) {
    auto* grid = GridNode::create();
    grid->setChildrenStill(true);
    grid->setPosition(hair->getPosition());
    grid->addChild(Sprite::createWithTexture(hair->getTexture()));
    child_->addChild(grid, hair->getLocalZOrder());
    hair->setVisible(false);
    grids_.push_back(grid);
}

void SinkHair::blow() {
    startAnimCapelli();
    child_->closeEyes();
    if (isBlowing_ || page_->hasAction(WarmingUp)) return;
    playSound("phon_accensione.mp3");
    page_->runAction(sequence(delay(0.9f), call([this] { startEffectPhon(); })), WarmingUp);
}

void SinkHair::stopBlowing() {
    for (GridNode* grid : grids_) {
        grid->stopAllActions();
        grid->removeGrid();
    }
    child_->openEyes();
    // If this comes within the 0.9 seconds of warming up, the loop never starts and no
    // switching-off sound is played.
    page_->stopActionByTag(WarmingUp);
    if (isBlowing_) endEffectPhon();
}

void SinkHair::startAnimCapelli() {
    for (GridNode* grid : grids_) {
        if (!grid->hasAction(Shaking)) grid->runAction(forever(shaky(5, {15, 10}, 5, false)), Shaking);
    }
}

void SinkHair::startEffectPhon() {
    isBlowing_ = true;
    blowingSound_.start();
}

void SinkHair::endEffectPhon() {
    isBlowing_ = false;
    blowingSound_.stop();
    playSound("phon_spegnimento.mp3");
}
