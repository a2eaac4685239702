#pragma once

#include <cmath>
#include <concepts>

#include "platform/engine/math/color.h"
#include "platform/engine/math/vector2.h"

namespace Platform::Engine {

/// What has values in between two others.
template <class T>
concept Interpolable =
    std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> || std::same_as<T, Color>;

/// Not clamped. Whole numbers are rounded to the nearest.
template <Interpolable T>
T Interpolate(const T& from, const T& to, float progress) {
    if constexpr (std::same_as<T, int>) {
        return static_cast<int>(std::llround(from + (static_cast<double>(to) - from) * progress));
    } else {
        return Lerp(from, to, progress);
    }
}

} // namespace Platform::Engine
