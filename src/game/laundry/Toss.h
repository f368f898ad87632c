#pragma once

#include "KORVO/Engine.h"
#include "engine/actions/Actions.h"

/// A finished garment's high, tumbling leap to `landing`: `leastDegrees` and up to three more turns.
inline Action* toss(float seconds, Vec2 landing, float leastDegrees) {
    const float degrees = leastDegrees + random::below(10000) * 3 / 9999.0f * 360;
    const float height = random::between(0.5f, 0.7f) * stage().windowSize().height;
    return spawn(rotateBy(seconds, degrees), easeSineInOut(jumpTo(seconds, landing, height)));
}
