#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math/vector2.h"

namespace Platform::Engine {

/// Chance for looks and sounds only, so that no effect can disturb a match's counted draws.
/// One seed gives the same numbers with every compiler.
class VisualRandom {
public:
    explicit VisualRandom(std::uint32_t seed) : _state(seed) {}

    /// From 0 up to, but not including, 1.
    float Value();
    float Range(float from, float to) { return Lerp(from, to, Value()); }
    /// From `from` up to, but not including, `to`; `from` when that leaves nothing.
    int Range(int from, int to);
    /// Evenly spread over the disc of radius 1.
    Vector2 InsideUnitCircle();

    /// Throws when there is none to pick.
    template <class T>
    const T& Pick(const std::vector<T>& options) {
        return options.at(Range(0, static_cast<int>(options.size())));
    }

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

} // namespace Platform::Engine
