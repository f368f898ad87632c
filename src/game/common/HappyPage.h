#pragma once

#include "KORVO/widgets/KORVO_PanelLayer.h"

/// The reward for a finished task: a picture that grows in front of turning rays, with a cheer. With its button it
/// waits for the player; without, it closes by itself. Pages show it with `room::showReward`.
class HappyPage : public KORVO_PanelLayer {
public:
    static HappyPage* create(bool withButton);
    bool init() override;

    void runAnimationOnEnter() override;
    void buttonPulseAnimation();
    void runCloseAnimationAndRemove() override;

private:
    Sprite* addRays(float heightShare);
    void addPicture();
    void addButton();
    void swayPicture();

    RefPtr<Sprite> picture_;
    RefPtr<Sprite> rays1_;
    RefPtr<Sprite> rays2_;
    RefPtr<Sprite> button_;
    float pictureScale_ = 1;
    float buttonScale_ = 1;
    bool withButton_ = true;
    bool shrinking_ = false;
};
