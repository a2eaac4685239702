#include "client/board_view/game_end/spiral.h"

namespace Game::Gameplay {

std::vector<PieceIndex> GetSpiralPieceIndices(int boardWidth, int boardHeight) {
    std::vector<PieceIndex> cells;
    for (int ring = 0; 2 * ring < boardWidth && 2 * ring < boardHeight; ++ring) {
        const int right = boardWidth - 1 - ring;
        const int top = boardHeight - 1 - ring;
        for (int y = ring; y <= top; ++y) cells.emplace_back(ring, y);
        for (int x = ring + 1; x <= right; ++x) cells.emplace_back(x, top);
        // A ring that is a single row or column has no way back.
        if (right == ring || top == ring) break;
        for (int y = top - 1; y >= ring; --y) cells.emplace_back(right, y);
        for (int x = right - 1; x > ring; --x) cells.emplace_back(x, ring);
    }
    return cells;
}

} // namespace Game::Gameplay
