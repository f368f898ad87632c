#pragma once

#include "KORVO/widgets/KORVO_TouchObject.h"

/// An item of a `KORVO_ScrollViewLayer`.
class KORVO_ScrollTouchObject : public KORVO_TouchObject {
public:
    // Each gives null when the picture does not load.
    static KORVO_ScrollTouchObject* create(const std::string& file, bool withDispatcher = true);
    static KORVO_ScrollTouchObject* createWithSpriteFrame(SpriteFrame* frame);
    static KORVO_ScrollTouchObject* createWithTexture(Texture* texture);
    static KORVO_ScrollTouchObject* createWithSpriteFrameName(const std::string& name, bool withDispatcher);

    void animPressed() { tint({155, 155, 155}); }
    void animReleased() { tint(WHITE); }

    /// Whether the item turns grey while it is pressed.
    bool getPressEffectEnabled() const { return pressEffectEnabled_; }
    void setPressEffectEnabled(bool enabled) { pressEffectEnabled_ = enabled; }
    /// Whether the list that loads the item puts the parental gate in front of it.
    bool getKidsControlEnabled() const { return kidsControlEnabled_; }
    void setKidsControlEnabled(bool enabled) { kidsControlEnabled_ = enabled; }

protected:
    void eventPressedInternal(const Touch& touch) override;
    void eventReleasedInternal(const Touch& touch) override;
    void eventCancelledInternal(const Touch& touch) override { eventReleasedInternal(touch); }

private:
    void tint(Color3 color);

    bool pressEffectEnabled_ = false;
    bool kidsControlEnabled_ = false;
};
