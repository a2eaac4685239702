#pragma once

#include "platform/engine/backend/bitmap.h"
#include "platform/engine/math/affine.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/math/vector2.h"

namespace Platform::Engine {

/// The one logical screen, whatever the window's size. Its origin is at the bottom left.
inline constexpr Vector2 ScreenSize{1080, 1920};
inline constexpr Rect ScreenRect{0, 0, ScreenSize.X, ScreenSize.Y};

/// How many of a sprite's pixels make one unit of the world.
inline constexpr float PixelsPerUnit = 96;

/// From the logical screen to a display's pixels: as large as fits, centred, and on whole pixels.
Affine Letterbox(PixelSize display);

} // namespace Platform::Engine
