/*
 * Fills a table of 55 slots from the seed, then makes each draw by subtracting one slot from
 * another and storing the result back. The ranged and fractional draws each use up exactly one
 * bare draw, so counting calls is enough to replay a sequence.
 */
#include "shared/state/random/subtractive_generator.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "shared/state/wrapping.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

constexpr std::int32_t Modulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t SeedBase = 161803398;
constexpr int Stride = 21;
constexpr int WarmUpPasses = 4;
constexpr int WarmUpDistance = 30;

/// For most large seeds the difference overflows. The peers let it wrap, so it wraps here.
std::int32_t ModularDifference(std::int32_t a, std::int32_t b) {
    // For example, 3 minus 5 gives -2, which becomes 2147483645.
    const std::int32_t difference = Shared::Wrapping::Subtract(a, b);
    return difference < 0 ? difference + Modulus : difference;
}

std::int32_t Magnitude(std::int32_t seed) {
    // The smallest integer has no positive counterpart, so `std::abs` cannot take it.
    return seed == std::numeric_limits<std::int32_t>::min() ? Modulus : std::abs(seed);
}

} // namespace

SubtractiveGenerator::SubtractiveGenerator(std::int32_t seed) : _first(0), _second(Stride) {
    std::int32_t previous = SeedBase - Magnitude(seed);
    std::int32_t current = 1;
    _state[Lag] = previous;
    for (int i = 1; i < Lag; ++i) {
        // 21 and 55 share no factor, so the 54 steps fill slots 1 to 54 once each: 21, 42, 8 and
        // so on. Slot 55 is set above, and slot 0 stays unused.
        _state[Stride * i % Lag] = current;
        previous = std::exchange(current, ModularDifference(previous, current));
    }

    for (int pass = 0; pass < WarmUpPasses; ++pass) {
        // Works in place, so the order counts: slot 1 reads slot 32, but slot 25 reads slot 1 as
        // this pass has already changed it.
        for (int i = 1; i <= Lag; ++i) _state[i] = ModularDifference(_state[i], _state[After(i + WarmUpDistance)]);
    }
}

std::int32_t SubtractiveGenerator::Next() {
    _first = After(_first);
    _second = After(_second);
    const std::int32_t draw = ModularDifference(_state[_first], _state[_second]);
    // Keeps the draw below `Modulus`, so that `NextDouble` stays below 1.
    return _state[_first] = draw == Modulus ? Modulus - 1 : draw;
}

int SubtractiveGenerator::Next(int min, int max) {
    if (min > max) throw std::invalid_argument(fmt::format("Random range {} to {}: min exceeds max.", min, max));

    // Widened first, because the distance between two `int` values may not fit in an `int`.
    const auto range = static_cast<double>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextDouble() * range));
}

double SubtractiveGenerator::NextDouble() {
    // A division would round differently.
    return Next() * (1.0 / Modulus);
}

} // namespace ZQ::Tessaro::SharedSimulation
