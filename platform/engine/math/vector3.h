#pragma once

#include "platform/engine/math/vector2.h"

namespace Platform::Engine {

/// Three numbers, for data that has them; the scene itself is flat. In assets: `[x, y, z]`.
struct Vector3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    constexpr Vector2 Flat() const { return {X, Y}; }

    bool operator==(const Vector3&) const = default;

    void ReadJson(const JsonReader& json);
};

} // namespace Platform::Engine
