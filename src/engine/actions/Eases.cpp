#include "engine/actions/Eases.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/actions/Composite.h"
#include "engine/actions/Paced.h"

namespace engine {
namespace {

using std::numbers::pi_v;

using Curve = Paced::Curve;

class Ease : public Composite {
public:
    Ease(Action* action, Curve curve) : Composite(action->getDuration()), action_(action), curve_(std::move(curve)) {}

    void start(Node* target) override {
        Composite::start(target);
        startPart(*action_);
    }

private:
    void seek(double time) override {
        const float duration = getDuration();
        if (std::isinf(duration)) return seekPart(*action_, time);
        action_->update(time >= duration ? 1 : curve_(std::max(0.0f, static_cast<float>(time / duration))));
    }

    RefPtr<Action> action_;
    Curve curve_;
};

// The curves are function objects rather than functions, so that `out` and `inOut` build on them without another
// call through a pointer at every step.

auto power(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

constexpr auto sine = [](float t) { return 1 - std::cos(t * pi_v<float> / 2); };

constexpr auto exponential = [](float t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); };

constexpr auto back = [](float t) {
    constexpr float PULL = 1.70158f;  // Draws back by a tenth of the way.
    return t * t * ((PULL + 1) * t - PULL);
};

Curve elastic(float period) {
    if (period <= 0) return exponential;
    return [period](float t) { return exponential(t) * std::cos(2 * pi_v<float> * (t - 1) / period); };
}

/// A fall of one unit of time, then three hops, each half as long as the one before.
constexpr auto bounce = [](float t) {
    float time = t * (1 + 1 + 0.5f + 0.25f);
    if (time < 1) return time * time;
    time -= 1;
    float hop = 1;
    for (; time > hop && hop > 0.25f; hop /= 2) time -= hop;
    return 1 - time * (hop - time);
};

auto out(auto in) {
    return [in](float t) { return 1 - in(1 - t); };
}

auto inOut(auto in) {
    return [in](float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

/// An action belongs to one place in an expression, so a tween that is eased can take the curve itself.
Action* ease(Action* action, Curve curve) {
    if (auto* paced = dynamic_cast<Paced*>(action);
        paced && paced->takesPace() && std::isfinite(paced->getDuration())) {
        paced->setPace(std::move(curve));
        return paced;
    }
    return action ? make<Ease>(action, std::move(curve)) : nullptr;
}

}  // namespace

Action* easeIn(Action* action, float rate) {
    return ease(action, power(rate));
}

Action* easeOut(Action* action, float rate) {
    return ease(action, out(power(rate)));
}

Action* easeInOut(Action* action, float rate) {
    return ease(action, inOut(power(rate)));
}

Action* easeSineIn(Action* action) {
    return ease(action, sine);
}

Action* easeSineOut(Action* action) {
    return ease(action, out(sine));
}

Action* easeSineInOut(Action* action) {
    return ease(action, inOut(sine));
}

Action* easeExponentialIn(Action* action) {
    return ease(action, exponential);
}

Action* easeExponentialOut(Action* action) {
    return ease(action, out(exponential));
}

Action* easeBackIn(Action* action) {
    return ease(action, back);
}

Action* easeBackOut(Action* action) {
    return ease(action, out(back));
}

Action* easeElasticIn(Action* action, float period) {
    return ease(action, elastic(period));
}

Action* easeElasticOut(Action* action, float period) {
    return ease(action, out(elastic(period)));
}

Action* easeElasticInOut(Action* action, float period) {
    return ease(action, inOut(elastic(period)));
}

Action* easeBounceOut(Action* action) {
    return ease(action, bounce);
}

}  // namespace engine
