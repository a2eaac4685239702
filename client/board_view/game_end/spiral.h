#pragma once

#include <vector>

#include "client/app/game_namespace.h"
#include "shared/state/piece/piece_index.h"

namespace Game::Gameplay {

/// Every cell once: ring by ring from the outside in, each clockwise from its bottom left corner.
std::vector<PieceIndex> GetSpiralPieceIndices(int boardWidth, int boardHeight);

} // namespace Game::Gameplay
