/*
 * Flies a score point from its start position along a curve, and on arrival shows the landing,
 * reports the amount to its mediator and retires the view.
 */
#include "client/board_view/flyers/score_vfx_view_controller.h"

#include "client/game_state/contexts.h"

namespace Game::Gameplay {

void ScoreVfxViewController::InitializeView(Contexts& contexts, GameEntity entity) {
    FlyerViewController::InitializeView(contexts, entity);
    const ScoreVfxComponent point = entity.scoreVfx();
    // Read before take-off and captured by value, so the arrival doesn't look it up again.
    const bool isDestroyedByRival = IsDestroyedByRival(contexts.game);

    Object().SetWorldPosition(point.StartPosition);
    // Colour number 1 reads index 0. `at` throws if the list is too short.
    if (IsDefined(point.PieceColor)) Tint(_pieceColors.at(ToNumber(point.PieceColor) - 1));

    FlyAlongCurve(Timings().ScoreFlyDuration).OnComplete([this, point, isDestroyedByRival] {
        Land();
        _scoreVfxMediator->OnArrivedDestination(point.ScoreAmount, isDestroyedByRival);
        Retire(AfterglowSeconds);
    });
}

} // namespace Game::Gameplay
