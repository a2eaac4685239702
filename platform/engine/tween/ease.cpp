/*
 * Maps time to progress for each ease. `Evaluate` settles both ends itself, then picks a family's
 * "in" function and uses it directly, mirrored by `Out`, or halved and joined to its mirror by
 * `InOut`. The family functions are therefore entered only with times between 0 and 1, and need
 * not be exact at the ends.
 */
#include "platform/engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

namespace Platform::Engine {
namespace {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
constexpr float QuarterTurn = FullTurn / 4;
constexpr float Halvings = 10;

// Each family is written once, as its "in" form; the other two forms are mirror images of it.
float Sine(float time) {
    return 1 - std::cos(time * QuarterTurn);
}

template <int Exponent>
float Power(float time) {
    return static_cast<float>(std::pow(time, Exponent));
}

// At time 0 this is 2^-10, about 0.001, and not 0; the early return in `Evaluate` gives the exact
// start.
float Expo(float time) {
    return std::exp2(Halvings * (time - 1));
}

float Circ(float time) {
    return 1 - std::sqrt(1 - time * time);
}

// Stays below 0 until the time passes overshoot / (overshoot + 1), about 0.63 for 1.70158.
float Back(float time, float overshoot) {
    return time * time * ((overshoot + 1) * time - overshoot);
}

float Elastic(float time, float amplitude, float period) {
    // A swing below 1 could never reach the starting value.
    const float swing = std::max(amplitude, 1.0f);
    // This phase makes the sine -1 / swing at time 1, so that the result ends at 1 whatever the
    // swing.
    const float phase = std::asin(1 / swing);
    return -swing * Expo(time) * std::sin((time - 1) * FullTurn / period - phase);
}

/// A ball's path in reverse: three hops, each twice as long as the one before, then the rise to the top.
float Bounce(float time) {
    // Hops of 0.25, 0.5 and 1 and half of one of 2 make 2.75, so time 1 stands at the top of the
    // last: 1 * (2 - 1) = 1.
    constexpr float Span = 2.75f;
    constexpr float FirstHop = 0.25f;
    float along = time * Span;
    float hop = FirstHop;
    while (along > hop) {
        along -= hop;
        hop *= 2;
    }
    return along * (hop - along);
}

/// On, off, and on again.
float Flash(float time) {
    constexpr float Strokes = 3;
    // The strokes turn at the thirds: 1 at time 1/3, 0 at 2/3, and 1 again at the end.
    return 1 - std::abs(std::fmod(time * Strokes, 2.0f) - 1);
}

float Out(auto in, float time) {
    return 1 - in(1 - time);
}

float InOut(auto in, float time) {
    // For `Power<2>`, time 0.25 gives 0.25 / 2 = 0.125, and 0.75 gives 1 - 0.125 = 0.875.
    return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
}

} // namespace

float Evaluate(Ease ease, float time, const EaseTuning& tuning) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;

    const auto back = [&](float at) { return Back(at, tuning.Overshoot); };
    const auto elastic = [&](float at) { return Elastic(at, tuning.Amplitude, tuning.Period); };
    switch (ease) {
        case Ease::Linear: return time;
        case Ease::InSine: return Sine(time);
        case Ease::OutSine: return Out(Sine, time);
        case Ease::InOutSine: return InOut(Sine, time);
        case Ease::InQuad: return Power<2>(time);
        case Ease::OutQuad: return Out(Power<2>, time);
        case Ease::InOutQuad: return InOut(Power<2>, time);
        case Ease::InCubic: return Power<3>(time);
        case Ease::OutCubic: return Out(Power<3>, time);
        case Ease::InOutCubic: return InOut(Power<3>, time);
        case Ease::InQuart: return Power<4>(time);
        case Ease::OutQuart: return Out(Power<4>, time);
        case Ease::InOutQuart: return InOut(Power<4>, time);
        case Ease::InQuint: return Power<5>(time);
        case Ease::OutQuint: return Out(Power<5>, time);
        case Ease::InOutQuint: return InOut(Power<5>, time);
        case Ease::InExpo: return Expo(time);
        case Ease::OutExpo: return Out(Expo, time);
        case Ease::InOutExpo: return InOut(Expo, time);
        case Ease::InCirc: return Circ(time);
        case Ease::OutCirc: return Out(Circ, time);
        case Ease::InOutCirc: return InOut(Circ, time);
        case Ease::InBack: return back(time);
        case Ease::OutBack: return Out(back, time);
        case Ease::InOutBack: return InOut(back, time);
        case Ease::InElastic: return elastic(time);
        case Ease::OutElastic: return Out(elastic, time);
        case Ease::InOutElastic: return InOut(elastic, time);
        case Ease::InBounce: return Bounce(time);
        case Ease::OutBounce: return Out(Bounce, time);
        case Ease::InOutBounce: return InOut(Bounce, time);
        case Ease::Flash: return Flash(time);
        // The jump to 1 comes from the early return above.
        case Ease::Step: return 0;
    }
    // Only a number that is none of the enumeration's values gets here.
    throw std::invalid_argument(fmt::format("{} is not an ease.", static_cast<int>(ease)));
}

} // namespace Platform::Engine
