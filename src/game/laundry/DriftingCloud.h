#pragma once

#include <functional>

#include "KORVO/widgets/KORVO_TouchObject.h"

/// A "nuvola": a small cloud that crosses the sky again and again, and can be tapped once on each crossing.
class DriftingCloud : public KORVO_TouchObject {
public:
    /// `onCrossing` is called whenever the cloud has set out.
    static DriftingCloud* create(std::function<void(DriftingCloud&)> onCrossing);

    void startNuvola();
    /// Ends the crossing with lightning or a puff.
    void tap();

private:
    void flashLightning();
    void puffAway();

    std::function<void(DriftingCloud&)> onCrossing_;
};
