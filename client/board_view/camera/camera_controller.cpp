#include "client/board_view/camera/camera_controller.h"

#include <algorithm>

#include "client/app/names/event_names.h"
#include "client/board_view/geometry/position_helper.h"
#include "client/match/driver/driver_events.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Gameplay {
namespace {

constexpr float ShownPartOfReference = 0.95f;
constexpr float SmallestSize = 10;
constexpr float LargestSize = 100;
constexpr Vector2 OffsetFromBoard{0, 3.64f};
/// The screen around the board is laid out for a board of this many cells a side.
constexpr int LaidOutBoardSide = 7;

} // namespace

void CameraController::OnCreate() {
    Subscribe(EventNames::BoardInitialized, &CameraController::AimAtBoard);

    const float shownWidth = _referenceObject->Bounds().Size().X * ShownPartOfReference;
    const float halfHeight = shownWidth * ScreenSize.Y / ScreenSize.X / 2;
    _sizeForReference = std::clamp(halfHeight, SmallestSize, LargestSize);
    Object().Get<Camera>().SetOrthographicSize(_sizeForReference);
}

void CameraController::AimAtBoard(const BoardInitializedEvent& event) {
    const int width = event.InitialBoard.BoardWidth;
    const int height = event.InitialBoard.BoardHeight;
    // A larger board is drawn back until it covers the part of the screen that the layout leaves the board: drawn
    // as large, its top row would lie under the timer and its bottom row under the chat button.
    const float drawnBack = std::max(1.0f, static_cast<float>(std::max(width, height)) / LaidOutBoardSide);
    Object().Get<Camera>().SetOrthographicSize(_sizeForReference * drawnBack);
    // The ground and the stars ride with the camera, and must grow with what it shows to cover the screen still.
    Object().SetLocalScale(Vector2::All(drawnBack));
    const Rect grid = PositionHelper::GetBoardBounds(GetEngine(), width, height);
    Object().SetWorldPosition(grid.Center() + OffsetFromBoard * drawnBack);
}

} // namespace Game::Gameplay
