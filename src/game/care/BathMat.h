#pragma once

#include "KORVO/widgets/KORVO_Button.h"

class BathTub;

/// The mat ("tappeto") that calls the child out of the tub. Part of it lies under the tub, and takes no touch there.
class BathMat : public KORVO_Button {
public:
    /// In its place on the page, which also holds `tub`.
    static BathMat* create(const BathTub* tub);

    bool onTouchBegan(const Touch& touch) override;

private:
    const BathTub* tub_ = nullptr;
};
