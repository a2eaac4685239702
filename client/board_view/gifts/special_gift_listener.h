/*
 * Declares the link between a piece's entity and its glow. Registration ties the listener to one
 * entity, and from then on changes of the gift flag and the game end flag reach the glow through
 * the two callbacks.
 */
#pragma once

#include "client/board_view/gifts/special_gift_view_controller.h"
#include "client/board_view/views/entity_listener.h"

namespace Game::Gameplay {

/// Shows a special piece's glow while it is a gift.
class SpecialGiftListener final : public EntityListener,
                                  public ISpecialGiftListener,
                                  public IGameEndAnimationPieceListener {
public:
    void RegisterListeners(GameEntity entity, Contexts& contexts) override;
    void OnSpecialGift(GameEntity entity) override;
    void OnGameEndAnimationPiece(GameEntity entity) override;

private:
    RECORD(SpecialGiftListener, EntityListener);
    FIELD(Handle<SpecialGiftViewController>, _specialGiftViewController);
};

} // namespace Game::Gameplay
