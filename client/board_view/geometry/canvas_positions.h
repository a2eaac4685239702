#pragma once

// Each gives a place in a canvas, counted from its centre.

#include "client/app/game_namespace.h"
#include "platform/engine/math/vector2.h"

namespace Platform::Engine {
class Camera;
class Canvas;
} // namespace Platform::Engine

namespace Game::Gameplay::PositionHelper {

Vector2 ViewportToCanvasPosition(const Canvas& canvas, Vector2 viewport);
/// As the main camera sees it, unless another is given.
Vector2 WorldToCanvasPosition(const Canvas& canvas, Vector2 world, const Camera* camera = nullptr);
Vector2 ScreenToCanvasPosition(const Canvas& canvas, Vector2 screen);

} // namespace Game::Gameplay::PositionHelper
