#pragma once

#include "client/board_view/views/base_view_controller.h"

namespace Game::Gameplay {

/// The view of one cell of the chequered floor. It is destroyed when it leaves, and not reused.
class GridTileController final : public BaseViewController {
public:
    void InitializeView(Contexts& contexts, GameEntity entity) override;
    void Dispose(float delay) override;
    void Disappear() override;

private:
    RECORD(GridTileController, BaseViewController);
};

} // namespace Game::Gameplay
