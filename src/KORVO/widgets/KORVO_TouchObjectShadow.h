#pragma once

#include "KORVO/widgets/KORVO_TouchObject.h"

/// A touch object with a soft shadow, which a page shows while the object is lifted.
class KORVO_TouchObjectShadow : public KORVO_TouchObject {
public:
    static KORVO_TouchObjectShadow* create(const std::string& file);
    /// The shadow is always loaded as a file, so the frame needs a file of the same name.
    static KORVO_TouchObjectShadow* createWithSpriteFrameName(const std::string& name);

    void showShadow();
    void hideShadow();

    /// Null until it is first shown.
    Sprite* getShadow() const { return shadow_; }
    void setShadow(Sprite* shadow) { shadow_ = shadow; }

private:
    void addShadow();

    WeakPtr<Sprite> shadow_;
    bool shadowShown_ = false;
};
