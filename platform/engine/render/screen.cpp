/*
 * Fits the logical screen into a display, with its spare room split between two sides.
 */
#include "platform/engine/render/screen.h"

#include <algorithm>
#include <cmath>

namespace Platform::Engine {

Affine Letterbox(PixelSize display) {
    const Vector2 room = Max({static_cast<float>(display.Width), static_cast<float>(display.Height)}, Vector2::One());
    const float scale = std::min(room.X / ScreenSize.X, room.Y / ScreenSize.Y);
    const Vector2 shown{std::round(ScreenSize.X * scale), std::round(ScreenSize.Y * scale)};
    // Display y runs downwards, so the bottom edge has the larger y. A display of 1000 by 960
    // shows 540 by 960 from (230, 960).
    const Vector2 bottomLeft{std::floor((room.X - shown.X) / 2), std::floor((room.Y + shown.Y) / 2)};
    return Affine::From(bottomLeft, 0, Vector2{shown.X, -shown.Y} / ScreenSize);
}

} // namespace Platform::Engine
