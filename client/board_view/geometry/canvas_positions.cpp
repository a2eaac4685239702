/*
 * Turns world, screen and viewport points into canvas positions. The first two are reduced to
 * viewport coordinates and then share one conversion.
 */
#include "client/board_view/geometry/canvas_positions.h"

#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/ui/canvas.h"

namespace Game::Gameplay::PositionHelper {

Vector2 ViewportToCanvasPosition(const Canvas& canvas, Vector2 viewport) {
    constexpr Vector2 Centre = Vector2::All(0.5f);
    // On a canvas 800 wide, a viewport x of 0.75 gives (0.75 - 0.5) * 800 = 200.
    return (viewport - Centre) * canvas.Rectangle().Size();
}

Vector2 WorldToCanvasPosition(const Canvas& canvas, Vector2 world, const Camera* camera) {
    const Camera& viewer = camera ? *camera : Camera::Main(canvas.GetEngine());
    return ViewportToCanvasPosition(canvas, viewer.WorldToViewport(world));
}

Vector2 ScreenToCanvasPosition(const Canvas& canvas, Vector2 screen) {
    return ViewportToCanvasPosition(canvas, screen / ScreenSize);
}

} // namespace Game::Gameplay::PositionHelper
