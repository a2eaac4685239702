#pragma once

#include <algorithm>
#include <numbers>

namespace Platform::Engine {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float RadiansPerDegree = Pi / 180;

constexpr float ToRadians(float degrees) {
    return degrees * RadiansPerDegree;
}
constexpr float ToDegrees(float radians) {
    return radians / RadiansPerDegree;
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped, so that an ease may overshoot; exact at both ends.
constexpr float Lerp(float from, float to, float progress) {
    return progress == 1 ? to : from + (to - from) * progress;
}

/// Where a value lies between two others, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

} // namespace Platform::Engine
