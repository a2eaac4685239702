#pragma once

#include <cmath>

namespace Platform::Engine {

// Pictures are kept at sizes half an octave apart: close enough that each is shown with neither blur nor aliasing,
// few enough that a tweened size needs only a handful.

/// How much larger than at level 0 a picture is at `level`.
inline float MagnitudeOf(int level) {
    return std::exp2(static_cast<float>(level) / 2);
}

/// The lowest level that is as good as `magnitude`. It may be a few percent short, which no one can see.
inline int LevelFor(float magnitude) {
    constexpr float Leniency = 0.2f;
    constexpr float Limit = 64;
    const float level = 2 * std::log2(magnitude) - Leniency;
    return static_cast<int>(std::ceil(std::fmin(std::fmax(level, -Limit), Limit)));
}

} // namespace Platform::Engine
