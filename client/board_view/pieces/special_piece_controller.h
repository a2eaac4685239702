#pragma once

#include "client/board_view/pieces/piece_controller.h"

namespace Game::Gameplay {

/// The view of a special piece, which calls attention to itself whenever it has been left alone for a while.
class SpecialPieceController final : public PieceController {
private:
    std::string_view InitialAnimName() const override { return "initial"; }
    void OnFrame() override;

    RECORD(SpecialPieceController, PieceController);
};

} // namespace Game::Gameplay
