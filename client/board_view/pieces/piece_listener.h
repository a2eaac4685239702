#pragma once

#include "client/board_view/views/entity_listener.h"
#include "platform/engine/render/sprite.h"

namespace Game::Gameplay {

class PieceController;

/// Shows the sprite of the piece's colour and kind. A new colour shows once the piece's `Delay` has passed.
class PieceListener final : public EntityListener, public IPieceListener {
public:
    void RegisterListeners(GameEntity entity, Contexts& contexts) override;
    void OnPiece(GameEntity entity, PieceColor color) override;

private:
    void ChangeColor(const GameEntity& piece, PieceColor shownColor, float delay);
    void Repaint(const GameEntity& piece, PieceColor shownColor) const;
    const Sprite& SpriteFor(const GameEntity& piece, PieceColor shownColor) const;
    PieceController& Controller() const;

    RECORD(PieceListener, EntityListener);

    /// Only for use while it is being told of a change: the view may outlive the match.
    GameContext* _gameContext = nullptr;
};

} // namespace Game::Gameplay
