/*
 * Turns one 64-bit state into floats, integers and points. Each draw moves the state on, so the
 * order of calls decides the results.
 */
#include "platform/engine/device/visual_random.h"

#include <limits>

namespace Platform::Engine {

// The SplitMix64 generator.
std::uint64_t VisualRandom::Next() {
    std::uint64_t mixed = _state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

float VisualRandom::Value() {
    // A float holds 24 bits exactly, so no quotient rounds up to 1.
    constexpr std::uint64_t Steps = 1 << std::numeric_limits<float>::digits;
    return static_cast<float>(Next() % Steps) / Steps;
}

int VisualRandom::Range(int from, int to) {
    if (to <= from) return from;
    // Widened first, since the distance between two ints may not fit in an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{to} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(Next() % count));
}

Vector2 VisualRandom::InsideUnitCircle() {
    const Vector2 direction = Vector2::FromAngle(ToDegrees(2 * Pi * Value()));
    // A quarter of the disc's area lies within half its radius, and the root of 0.25 is 0.5;
    // without the root, points would crowd the centre.
    return direction * std::sqrt(Value());
}

} // namespace Platform::Engine
