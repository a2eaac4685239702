#pragma once

#include <array>

#include "platform/engine/math/vector2.h"

namespace Platform::Engine {

/// A cubic Bézier curve that is walked at an even speed.
class BezierPath {
public:
    BezierPath() = default;
    BezierPath(Vector2 start, Vector2 firstControl, Vector2 secondControl, Vector2 end);

    /// The point at a share of the length. Beyond 0 and 1 it stays at the ends.
    Vector2 At(float share) const;

private:
    static constexpr int Pieces = 32;

    Vector2 PointAt(float parameter) const;

    std::array<Vector2, 4> _points;
    /// The length up to the start of each piece, and the whole.
    std::array<float, Pieces + 1> _lengths{};
};

} // namespace Platform::Engine
