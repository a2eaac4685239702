#pragma once

#include "platform/engine/math/rect.h"

namespace Platform {
class JsonReader;
}

namespace Platform::Engine {

/// A point of a rectangle, from (0, 0) at its lower left to (1, 1). In assets: `[x, y]`, or a name such as `center`,
/// `top` or `bottom-left`.
struct RelativePoint {
    Vector2 Fraction{0.5f, 0.5f};

    void ReadJson(const JsonReader& json);
};

/// The part of its parent that a rectangle holds on to; it stretches along an axis where the two differ.
/// In assets: a `RelativePoint`, `[left, bottom, right, top]`, or a name such as `stretch` or `stretch-top`.
struct Anchors {
    Vector2 Min{0.5f, 0.5f};
    Vector2 Max{0.5f, 0.5f};

    static constexpr Anchors Stretched() { return {{0, 0}, {1, 1}}; }

    void ReadJson(const JsonReader& json);
};

/// Distances inwards from four edges. In assets: one number, `[horizontal, vertical]` or `[left, top, right, bottom]`.
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    constexpr Vector2 Total() const { return {Left + Right, Top + Bottom}; }
    constexpr Rect Shrink(const Rect& rect) const {
        return Rect::FromCorners(rect.Min() + Vector2{Left, Bottom}, rect.Max() - Vector2{Right, Top});
    }

    void ReadJson(const JsonReader& json);
};

} // namespace Platform::Engine
