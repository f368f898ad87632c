/*
 * Sets up the bath mat at the bottom right of the page and declines touches where the tub is drawn
 * over it.
 */
#include "game/care/BathMat.h"

#include "KORVO/widgets/Layout.h"
#include "game/care/BathTub.h"

BathMat* BathMat::create(const BathTub* tub) {
    auto* mat = make<BathMat>();
    if (!mat->initWithSpritesFrameName("tappeto_BathroomPage.png", nullptr, nullptr)) return nullptr;
    const Size window = stage().windowSize();
    mat->tub_ = tub;
    mat->setAnchorPoint({1, 0});
    scaleToHeight(mat, 0.225f * window.height);
    mat->setPosition(window.width + byAspect(0, 0.3f, 0.3f, 0.3f) * mat->getBoundingBox().size.width, 0);
    return mat;
}

bool BathMat::onTouchBegan(const Touch& touch) {
    // The box test comes first, so the tub's pixels are probed only for touches on the mat.
    if (containsTouchLocation(touch.location) && tub_->isDrawnAt(touch.location)) return false;
    return KORVO_Button::onTouchBegan(touch);
}
