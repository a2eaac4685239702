/*
 * Reads the flat vector, the spatial vector and the rectangle from JSON arrays of fixed length.
 * Each assigns itself after reading, so a read that throws leaves the old value.
 */
#include <array>

#include "platform/core/json.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/math/vector3.h"

namespace Platform::Engine {

void Vector2::ReadJson(const JsonReader& json) {
    // A lone number is accepted as well as a pair.
    if (json.IsNumber()) {
        *this = All(Read<float>(json));
        return;
    }
    const auto [x, y] = Read<std::array<float, 2>>(json);
    *this = {x, y};
}

void Vector3::ReadJson(const JsonReader& json) {
    const auto [x, y, z] = Read<std::array<float, 3>>(json);
    *this = {x, y, z};
}

void Rect::ReadJson(const JsonReader& json) {
    // The array's order must match that of the fields.
    const auto [x, y, width, height] = Read<std::array<float, 4>>(json);
    *this = {x, y, width, height};
}

} // namespace Platform::Engine
