#pragma once

#include "client/board_view/flyers/flyer_mediators.h"
#include "client/board_view/flyers/flyer_view_controller.h"

namespace Game::Gameplay {

/// A point, in its piece's colour, on its way to a scoreboard.
class ScoreVfxViewController final : public FlyerViewController {
public:
    void InitializeView(Contexts& contexts, GameEntity entity) override;

private:
    RECORD(ScoreVfxViewController, FlyerViewController);
    FIELD(Handle<ScoreVfxMediator>, _scoreVfxMediator);
    /// In the order of `PieceColor`.
    FIELD(std::vector<Color>, _pieceColors);
};

} // namespace Game::Gameplay
