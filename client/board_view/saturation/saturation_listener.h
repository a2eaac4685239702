#pragma once

#include "client/board_view/saturation/board_saturation.h"
#include "client/board_view/views/entity_listener.h"

namespace Game::Gameplay {

/// Hands a piece's `Saturation` to the board, and draws the piece with the board's.
class SaturationListener final : public EntityListener, public ISaturationListener {
public:
    /// Throws unless the view lies below a `BoardSaturation`.
    void RegisterListeners(GameEntity entity, Contexts& contexts) override;
    void OnSaturation(GameEntity entity, float value) override;

private:
    void Show(float saturation);

    RECORD(SaturationListener, EntityListener);

    Handle<BoardSaturation> _board;
};

} // namespace Game::Gameplay
