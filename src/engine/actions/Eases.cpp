#include "engine/actions/Eases.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Composite.h"
#include "engine/actions/Paced.h"

namespace engine {
namespace {

using std::numbers::pi_v;

class Ease : public Composite {
public:
    Ease(Action* action, Curve curve) : Composite(action->getDuration()), action_(action), curve_(curve) {}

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

// Each shape takes the progress and the curve's parameter, which most of them leave alone.

float power(float t, float rate) {
    return std::pow(t, rate);
}

float sine(float t, float) {
    return 1 - std::cos(t * pi_v<float> / 2);
}

float exponential(float t, float) {
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float back(float t, float) {
    constexpr float PULL = 1.70158f;  // Draws back by a tenth of the way.
    return t * t * ((PULL + 1) * t - PULL);
}

float elastic(float t, float period) {
    return exponential(t, 0) * std::cos(2 * pi_v<float> * (t - 1) / period);
}

/// A fall of one unit of time, then three hops, each half as long as the one before.
float bounce(float t, float) {
    float time = t * (1 + 1 + 0.5f + 0.25f);
    if (time < 1) return time * time;
    time -= 1;
    float hop = 1;
    for (; time > hop && hop > 0.25f; hop /= 2) time -= hop;
    return 1 - time * (hop - time);
}

template <auto in>
float out(float t, float parameter) {
    return 1 - in(1 - t, parameter);
}

template <auto in>
float inOut(float t, float parameter) {
    return t < 0.5f ? in(2 * t, parameter) / 2 : 1 - in(2 - 2 * t, parameter) / 2;
}

/// Without a period, the elastic shape is the exponential one.
Curve elasticOr(float period, float (*exponentialShape)(float, float), float (*elasticShape)(float, float)) {
    return period <= 0 ? Curve{exponentialShape} : Curve{elasticShape, period};
}

/// An action belongs to one place in an expression, so a tween that is eased can take the curve itself.
Action* ease(Action* action, Curve curve) {
    if (auto* paced = dynamic_cast<Paced*>(action);
        paced && paced->takesPace() && std::isfinite(paced->getDuration())) {
        paced->setPace(curve);
        return paced;
    }
    return action ? make<Ease>(action, curve) : nullptr;
}

}  // namespace

Action* easeIn(Action* action, float rate) {
    return ease(action, {power, rate});
}

Action* easeOut(Action* action, float rate) {
    return ease(action, {out<power>, rate});
}

Action* easeInOut(Action* action, float rate) {
    return ease(action, {inOut<power>, rate});
}

Action* easeSineIn(Action* action) {
    return ease(action, {sine});
}

Action* easeSineOut(Action* action) {
    return ease(action, {out<sine>});
}

Action* easeSineInOut(Action* action) {
    return ease(action, {inOut<sine>});
}

Action* easeExponentialIn(Action* action) {
    return ease(action, {exponential});
}

Action* easeExponentialOut(Action* action) {
    return ease(action, {out<exponential>});
}

Action* easeBackIn(Action* action) {
    return ease(action, {back});
}

Action* easeBackOut(Action* action) {
    return ease(action, {out<back>});
}

Action* easeElasticIn(Action* action, float period) {
    return ease(action, elasticOr(period, exponential, elastic));
}

Action* easeElasticOut(Action* action, float period) {
    return ease(action, elasticOr(period, out<exponential>, out<elastic>));
}

Action* easeElasticInOut(Action* action, float period) {
    return ease(action, elasticOr(period, inOut<exponential>, inOut<elastic>));
}

Action* easeBounceOut(Action* action) {
    return ease(action, {bounce});
}

}  // namespace engine
