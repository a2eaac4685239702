#include "client/board_view/pieces/piece_listener.h"

#include "client/app/data/piece_variables_container.h"
#include "client/board_view/pieces/dispose_delays.h"
#include "client/board_view/pieces/piece_controller.h"
#include "client/board_view/pieces/piece_extensions.h"
#include "client/game_state/contexts.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/task/waits.h"

namespace Game::Gameplay {
namespace {

/// Where the sprite of a plain piece hangs, and so that of every piece once the game is over.
constexpr Vector2 DefaultPieceSpriteOffset{0, -0.5f};

} // namespace

void PieceListener::RegisterListeners(GameEntity entity, Contexts& contexts) {
    _gameContext = &contexts.game;
    entity.ReplacePieceListener({*this});
    if (entity.hasPiece()) OnPiece(entity, entity.piece().Color);
}

void PieceListener::OnPiece(GameEntity entity, PieceColor color) {
    // Until the game starts, the template's sprite serves. But one template serves all colours of a special piece.
    if (!_gameContext->isMyPlayer() || !(_gameContext->isGameStart() || entity.hasSpecialPiece())) return;

    ChangeColor(entity, PieceExtensions::GetVisualPieceColor(*_gameContext, color), PieceExtensions::GetDelay(entity));
    if (entity.isGameEndAnimationPiece()) {
        Controller().GetSpriteRenderer().Object().SetLocalPosition(DefaultPieceSpriteOffset);
    }
}

void PieceListener::ChangeColor(const GameEntity& piece, PieceColor shownColor, float delay) {
    if (!piece.hasView()) {
        // The view is only just being bound, and must not go on showing the piece that it was before.
        Controller().GetSpriteRenderer().SetSprite(SpriteFor(piece, shownColor));
    } else if (delay > 0) {
        After(*this, Seconds(delay), [this, piece, shownColor] { Repaint(piece, shownColor); });
    } else {
        Repaint(piece, shownColor);
    }
}

/// A new piece is also announced as a change, in the step of its making. That is no reason to pop.
void PieceListener::Repaint(const GameEntity& piece, PieceColor shownColor) const {
    if (!piece) return;
    SpriteRenderer& renderer = Controller().GetSpriteRenderer();
    const Sprite& sprite = SpriteFor(piece, shownColor);
    if (sprite != renderer.GetSprite() || piece.isGameEndAnimationPiece()) Controller().Pop();
    renderer.SetSprite(sprite);
}

const Sprite& PieceListener::SpriteFor(const GameEntity& piece, PieceColor shownColor) const {
    const auto& variables = Containers::PieceVariablesContainer::Instance(GetEngine());
    return piece.hasSpecialPiece() ? variables.GetSpecialPieceSprite(piece.specialPiece().Type, shownColor)
                                   : variables.GetSimplePieceSprite(shownColor);
}

PieceController& PieceListener::Controller() const {
    return Object().Get<PieceController>();
}

} // namespace Game::Gameplay
