/*
 * Leads the player through the bath with one pointer, moved from step to step as the page reports
 * what has happened. step_ is the step being hinted at and savedStep_ the one before it, so going
 * on from savedStep_ shows the current hint again. The steps advance even without a pointer, which
 * pointAtBottle creates when it first needs one.
 */
#include "game/care/BathHints.h"

#include "game/care/BathLayout.h"
#include "game/care/BathTools.h"
#include "game/common/Tutorial.h"

void BathHints::build(Node* page, const BathTools* tools, const Places& places) {
    page_ = page;
    tools_ = tools;
    places_ = places;
}

void BathHints::restartHints() {
    setShown(true);
    if (step_ == Step::Mat && pointer_) {
        pointAtMat();
    } else {
        goOnFrom(savedStep_);
    }
}

void BathHints::waterTinted() {
    if (step_ == Step::Bottle) updateCurrentState();
}

void BathHints::childRubbed(bool stainsLeft) {
    if (step_ >= Step::Shower) return;
    // No stains left moves the hint to the shower. With stains left it moves to the sponge, unless
    // it is there already, so that further rubbing does not restart it.
    if (!stainsLeft) {
        goOnFrom(Step::Sponge);
    } else if (step_ != Step::Sponge) {
        goOnFrom(Step::Bottle);
    }
}

void BathHints::childRinsedClean() {
    if (step_ != Step::Mat) goOnFrom(Step::Shower);
}

void BathHints::childIsOut() {
    // step_ stays as it was, so restartHints brings back the hint of the interrupted step.
    if (step_ != Step::Mat && pointer_) pointer_->setCurrentHint(hintType::Click, places_.tub);
}

void BathHints::resumeWithWhatIsLeft(bool stainsLeft, bool foamLeft) {
    // Stains are checked last so that they win over foam: saved as Bottle, the hints resume at the
    // sponge; with foam alone, saved as Sponge, they resume at the shower.
    if (foamLeft) savedStep_ = Step::Sponge;
    if (stainsLeft) savedStep_ = Step::Bottle;
}

void BathHints::setShown(bool shown) {
    if (!pointer_) return;
    pointer_->setVisible(shown);
    pointer_->setSoundEnabled(shown);
}

void BathHints::remove() {
    // The member is emptied first, so a second call, or a later setShown, finds nothing to act on.
    if (KORVO_HintManager* pointer = std::exchange(pointer_, nullptr)) pointer->stopAndRemove();
}

void BathHints::goOnFrom(Step step) {
    step_ = step;
    updateCurrentState();
}

void BathHints::updateCurrentState() {
    savedStep_ = step_;
    if (step_ == Step::Mat) return;
    // Counts on the order of the enumerators: Sponge must follow Bottle, and Shower must follow
    // Sponge.
    step_ = static_cast<Step>(static_cast<int>(step_) + 1);
    if (step_ == Step::Bottle) return pointAtBottle();
    if (!pointer_) return;

    if (step_ == Step::Sponge) {
        pointer_->setCurrentHint(hintType::DragScratch, tools_->homeOf(BathTools::Sponge), places_.child,
                                 Sprite::create(BathTools::pictureOf(BathTools::Sponge)));
    } else if (step_ == Step::Shower) {
        pointer_->setCurrentHint(hintType::ClickDown, places_.shower);
    } else {
        pointAtMat();
    }
}

void BathHints::pointAtBottle() {
    const BathTools::Tool bottle = random::coin() ? BathTools::GreenBottle : BathTools::PurpleBottle;
    Sprite* picture = Sprite::create(BathTools::pictureOf(bottle));
    if (pointer_) return pointer_->setCurrentHint(hintType::DragDrop, tools_->homeOf(bottle), places_.tub, picture);

    pointer_ = KORVO_HintManager::create(hintType::DragDrop, tools_->homeOf(bottle), places_.tub, picture, 4, 1);
    page_->addChild(pointer_, bath::HintDepth);
    tutorial::hurryHint(pointer_);
}

// Needs a pointer; both callers check for one first.
void BathHints::pointAtMat() {
    pointer_->setCurrentHint(hintType::Click, places_.mat);
    pointer_->showCurrentHint();
}
