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

} // namespace

void CameraController::OnCreate() {
    Subscribe(EventNames::BoardInitialized, &CameraController::AimAtBoard);

    const float shownWidth = _referenceObject->Bounds().Size().X * ShownPartOfReference;
    const float halfHeight = shownWidth * ScreenSize.Y / ScreenSize.X / 2;
    Object().Get<Camera>().SetOrthographicSize(std::clamp(halfHeight, SmallestSize, LargestSize));
}

void CameraController::AimAtBoard(const BoardInitializedEvent& event) {
    const Rect grid =
        PositionHelper::GetBoardBounds(GetEngine(), event.InitialBoard.BoardWidth, event.InitialBoard.BoardHeight);
    Object().SetWorldPosition(grid.Center() + OffsetFromBoard);
}

} // namespace Game::Gameplay
