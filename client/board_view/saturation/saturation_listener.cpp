/*
 * Ties a piece to the board's shared saturation: a change on the entity goes up to the board, and
 * each step of the board's fade comes back down to the sprite.
 */
#include "client/board_view/saturation/saturation_listener.h"

#include "client/board_view/pieces/piece_controller.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Gameplay {

void SaturationListener::RegisterListeners(GameEntity entity, Contexts&) {
    _board = Object().FindInParents<BoardSaturation>();
    _board->Changed.Connect(*this, &SaturationListener::Show);
    // The signal tells only of later changes, so a view bound between two fades has to fetch the
    // present value itself.
    Show(_board->Value());

    entity.ReplaceSaturationListener({*this});
    if (entity.hasSaturation()) OnSaturation(entity, entity.saturation().Value);
}

void SaturationListener::OnSaturation(GameEntity, float value) {
    _board->FadeTo(value);
}

void SaturationListener::Show(float saturation) {
    Object().Get<PieceController>().GetSpriteRenderer().SetSaturation(saturation);
}

} // namespace Game::Gameplay
