#pragma once

#include "KORVO/widgets/KORVO_PanelLayer.h"

/// Shows the current promo banner, whose link is behind the parental gate.
class KORVO_PromoBox : public KORVO_PanelLayer {
public:
    /// The picture fills `widthPercent` of the window in its tighter direction. Null when it does not load.
    static KORVO_PromoBox* create(const std::string& picturePath, float widthPercent) {
        return makeAndInit<KORVO_PromoBox>(picturePath, widthPercent);
    }
    using KORVO_PanelLayer::init;
    bool init(const std::string& picturePath, float widthPercent);

    void onBannerClick(Ref*);

private:
    void addCloseButton();
};
