#pragma once

#include <optional>

#include "platform/engine/math/rect.h"
#include "platform/engine/math/vector2.h"

namespace Platform::Engine {

/// Maps one flat space into another, by saying where its axes and its origin land.
struct Affine {
    Vector2 AxisX{1, 0};
    Vector2 AxisY{0, 1};
    Vector2 Origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vector2 position, float degrees = 0, Vector2 scale = Vector2::One()) {
        const Vector2 right = degrees == 0 ? Vector2{1, 0} : Vector2::FromAngle(degrees);
        return {right * scale.X, Vector2{-right.Y, right.X} * scale.Y, position};
    }

    constexpr Vector2 Apply(Vector2 point) const { return ApplyToDirection(point) + Origin; }
    constexpr Vector2 ApplyToDirection(Vector2 direction) const { return AxisX * direction.X + AxisY * direction.Y; }

    /// The smallest upright rectangle around a mapped one.
    constexpr Rect Bounds(const Rect& rect) const {
        const Vector2 corner = Apply(rect.Min());
        const Vector2 across = AxisX * rect.Width;
        const Vector2 up = AxisY * rect.Height;
        return Rect::FromCorners(corner + Min(across, {}) + Min(up, {}), corner + Max(across, {}) + Max(up, {}));
    }

    /// None when a scale of 0 has flattened the space.
    constexpr std::optional<Affine> Inverse() const {
        const float determinant = AxisX.X * AxisY.Y - AxisY.X * AxisX.Y;
        if (determinant == 0) return std::nullopt;
        Affine inverse{Vector2{AxisY.Y, -AxisX.Y} / determinant, Vector2{-AxisY.X, AxisX.X} / determinant, {}};
        inverse.Origin = -inverse.ApplyToDirection(Origin);
        return inverse;
    }

    /// `parent * child` applies the child first.
    constexpr Affine operator*(const Affine& inner) const {
        return {ApplyToDirection(inner.AxisX), ApplyToDirection(inner.AxisY), Apply(inner.Origin)};
    }

    bool operator==(const Affine&) const = default;
};

} // namespace Platform::Engine
