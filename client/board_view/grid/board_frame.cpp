/*
 * Moves and sizes the board's frame and clip area when the initialisation event tells the board's
 * dimensions.
 */
#include "client/board_view/grid/board_frame.h"

#include "client/app/names/event_names.h"
#include "client/board_view/geometry/position_helper.h"
#include "client/match/driver/driver_events.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Gameplay {

void BoardFrame::OnCreate() {
    Subscribe(EventNames::BoardInitialized, &BoardFrame::Fit);
}

void BoardFrame::Fit(const BoardInitializedEvent& event) {
    const Rect grid =
        PositionHelper::GetBoardBounds(GetEngine(), event.InitialBoard.BoardWidth, event.InitialBoard.BoardHeight);
    Object().SetWorldPosition(grid.Center());
    _frame->SetSize(grid.Size() + _margin);
    // Measured from the grid's centre. Only the top edge is close, at half the height plus the
    // headroom; the others lie a full grid size away.
    _clip->SetArea(Rect::FromCorners(-grid.Size(), {grid.Size().X, grid.Size().Y / 2 + _headroom}));
}

} // namespace Game::Gameplay
