/*
 * Enters the component types of the board view into the table that the caller passes in. They
 * stand in three runs: the pool and the general view listeners, the board as a whole, and the
 * pieces and gifts.
 */
#include "client/board_view/board_view_components.h"

#include "client/board_view/camera/camera_controller.h"
#include "client/board_view/gifts/special_gift_listener.h"
#include "client/board_view/grid/board_frame.h"
#include "client/board_view/grid/grid_tile_controller.h"
#include "client/board_view/pieces/piece_listener.h"
#include "client/board_view/pieces/special_piece_controller.h"
#include "client/board_view/saturation/saturation_listener.h"
#include "client/board_view/shuffle/shuffle_sound.h"
#include "client/board_view/views/pool_mediator.h"
#include "client/board_view/views/view_listeners.h"

namespace Game::Gameplay {

// Only adds to the table, so the caller can fill the same one from several such functions. A new
// board component needs a line here besides its include.
void AddBoardViewComponents(ComponentTable& components) {
    components.Add<PoolMediator>();
    components.Add<PositionListener>();
    components.Add<SortingLayerListener>();
    components.Add<VisibleListener>();

    components.Add<CameraController>();
    components.Add<BoardFrame>();
    components.Add<BoardSaturation>();
    components.Add<GridTileController>();
    components.Add<ShuffleSound>();

    components.Add<PieceController>();
    components.Add<SpecialPieceController>();
    components.Add<PieceListener>();
    components.Add<SaturationListener>();
    components.Add<SpecialGiftListener>();
    components.Add<SpecialGiftViewController>();
}

} // namespace Game::Gameplay
