#pragma once

#include <functional>
#include <vector>

#include "engine/Runtime.h"

/// Timings in milliseconds. Without any, every figure is 0.
class Samples {
public:
    void add(double milliseconds) { values_.push_back(milliseconds); }
    double percentile(int percent) const;
    double median() const { return percentile(50); }
    double mean() const;

private:
    std::vector<double> values_;
};

/// On a clock that all processes share.
double monotonicMilliseconds();
double millisecondsOf(const std::function<void()>& work);

/// Draws the filled list and waits until GL has really done so.
void drawToTheEnd(engine::Runtime& runtime);

/// Milliseconds to clear the window and blend four window-sized textures with plain GL: the unit of the budgets.
double measureFloor();

/// The engine's frame with 2,000 moving, turning sprites, over that of SDL's own renderer on the same GL.
double raceSpritesAgainstSdl(engine::Runtime& runtime);
