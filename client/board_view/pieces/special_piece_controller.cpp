/*
 * Triggers the stretch clip once `IdleActionTime` has passed since the last noted action.
 */
#include "client/board_view/pieces/special_piece_controller.h"

#include "client/app/data/piece_variables_container.h"

namespace Game::Gameplay {
namespace {

constexpr std::string_view StretchTrigger = "Stretch";

} // namespace

void SpecialPieceController::OnFrame() {
    if (SecondsSinceAction() < Variables().IdleActionTime) return;
    // Restarts the wait. Without this the clip would be triggered again on each following frame.
    NoteAction();
    Trigger(StretchTrigger);
}

} // namespace Game::Gameplay
