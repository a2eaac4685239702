#pragma once

#include "platform/engine/math/vector2.h"

namespace Platform::Engine {

/// An upright rectangle; X and Y are its lower left corner. In assets: `[x, y, width, height]`.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    static constexpr Rect FromCorners(Vector2 min, Vector2 max) { return {min.X, min.Y, max.X - min.X, max.Y - min.Y}; }
    static constexpr Rect FromCenter(Vector2 center, Vector2 size) {
        return {center.X - size.X / 2, center.Y - size.Y / 2, size.X, size.Y};
    }

    constexpr float Left() const { return X; }
    constexpr float Right() const { return X + Width; }
    constexpr float Bottom() const { return Y; }
    constexpr float Top() const { return Y + Height; }
    constexpr Vector2 Min() const { return {X, Y}; }
    constexpr Vector2 Max() const { return {Right(), Top()}; }
    constexpr Vector2 Size() const { return {Width, Height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }
    /// The point at fractions of the size: (0, 0) is the lower left corner, (1, 1) the upper right.
    constexpr Vector2 PointAt(Vector2 fraction) const { return Min() + Size() * fraction; }
    constexpr bool IsEmpty() const { return Width <= 0 || Height <= 0; }

    /// The left and bottom edges are inside and the other two are not, so neighbours never share a point.
    constexpr bool Contains(Vector2 point) const {
        return point.X >= X && point.X < Right() && point.Y >= Y && point.Y < Top();
    }

    /// Empty when the two do not overlap.
    constexpr Rect Intersection(const Rect& other) const {
        const Vector2 min{std::max(X, other.X), std::max(Y, other.Y)};
        const Vector2 max{std::min(Right(), other.Right()), std::min(Top(), other.Top())};
        return {min.X, min.Y, std::max(max.X - min.X, 0.0f), std::max(max.Y - min.Y, 0.0f)};
    }

    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    bool operator==(const Rect&) const = default;

    void ReadJson(const JsonReader& json);
};

} // namespace Platform::Engine
