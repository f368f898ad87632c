#pragma once

#include <optional>

#include "KORVO/widgets/KORVO_TouchObject.h"
#include "game/common/LoopedSound.h"
#include "game/common/WaterJet.h"

/// The washbasin with its spout, its two taps and the water in it.
class SinkBasin {
public:
    explicit SinkBasin(Node* page) : page_(page) {}

    void setUp();
    /// Both taps call both selectors; a press always ends with `onRelease`, wherever and however it ends.
    void addTaps(const Selector& onPress, const Selector& onRelease);

    /// Gives both taps another half turn.
    void turnTaps();
    void startWater();
    /// The spout goes on dripping.
    void stopWater();
    bool isRunning() const { return isRunning_; }
    /// Fills or drains by one frame's worth.
    void updateLevel();

    float nearRimHeight() const { return top_->getBoundingBox().size.height; }
    float farRimHeight() const { return bottom_->getBoundingBox().size.height; }
    Vec2 hotTapCentre() const { return hot_.cap->getBoundingBox().centre(); }
    std::vector<Node*> tapParts() const { return {hot_.wheel, hot_.cap, cold_.wheel, cold_.cap}; }

private:
    struct Tap {
        RefPtr<KORVO_TouchObject> wheel;
        RefPtr<Sprite> cap;

        void turnBy(float degrees) const;
    };

    /// `side` is 1 for the spout's right corner and -1 for its left.
    Tap addTap(const std::string& capFile, float side);

    Node* page_;
    RefPtr<Sprite> bottom_, water_, top_, spout_;
    Tap hot_, cold_;
    std::optional<WaterJet> stream_;
    bool isRunning_ = false;
    LoopedSound fillingSound_{"riempiLavandino.mp3"};
    LoopedSound drainingSound_{"svuotaLavandino.mp3"};
};
