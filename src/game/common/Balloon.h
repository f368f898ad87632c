#pragma once

#include "KORVO/widgets/KORVO_TouchObject.h"

/// The thought balloon that leads to another room: half the window wide, and placed by its bottom left corner.
/// The page sets its pressed selector.
class Balloon : public KORVO_TouchObject {
public:
    enum class To { Bathroom, Bedroom };

    static constexpr char SOUND[] = "baloon_in.mp3";

    /// Empty until it opens. Null when its picture does not load.
    static Balloon* create(To room, Vec2 corner);

    /// Opens now, with its sound.
    void open();
    /// The opening alone, for a sequence of the page's that runs on this balloon.
    Action* opening() const;

private:
    To room_ = To::Bathroom;
};
