/*
 * Keeps a piece's glow in step with its gift flag, and puts it out when the game's end animation
 * takes the piece.
 */
#include "client/board_view/gifts/special_gift_listener.h"

namespace Game::Gameplay {

void SpecialGiftListener::RegisterListeners(GameEntity entity, Contexts&) {
    entity.ReplaceSpecialGiftListener({*this});
    entity.ReplaceGameEndAnimationPieceListener({*this});
    // The flag may have been set before this view came, so it is applied at once.
    OnSpecialGift(entity);
}

void SpecialGiftListener::OnSpecialGift(GameEntity entity) {
    _specialGiftViewController->ToggleAnimation(entity.isSpecialGift());
}

void SpecialGiftListener::OnGameEndAnimationPiece(GameEntity) {
    _specialGiftViewController->ToggleAnimation(false);
}

} // namespace Game::Gameplay
