#pragma once

#include "platform/core/enumeration.h"
#include "platform/engine/math/vector2.h"

namespace Platform::Engine {

ENUMERATION(Axis, Horizontal, Vertical);

constexpr Axis Across(Axis axis) {
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}
constexpr float Along(Axis axis, Vector2 vector) {
    return axis == Axis::Horizontal ? vector.X : vector.Y;
}

/// The vector with one of its two numbers replaced.
constexpr Vector2 With(Vector2 vector, Axis axis, float value) {
    return axis == Axis::Horizontal ? Vector2{value, vector.Y} : Vector2{vector.X, value};
}

/// The axis that a movement mostly follows.
inline Axis MainAxisOf(Vector2 movement) {
    return std::abs(movement.X) > std::abs(movement.Y) ? Axis::Horizontal : Axis::Vertical;
}

} // namespace Platform::Engine
