#pragma once

#include "client/game_state/game_context.h"

namespace Game::Gameplay {

/// False while there is no local player.
inline bool IsMyPlayerStart(GameContext& context) {
    return context.myPlayerEntity().isMarkedForStartingPlayer();
}

/// The starting player collects blue and the other red. Each is to see their own colour as blue, so the other sees the
/// two exchanged.
constexpr PieceColor ShownColor(PieceColor color, bool isMyPlayerStart) {
    if (isMyPlayerStart) return color;
    if (color == PieceColor::Red) return PieceColor::Blue;
    return color == PieceColor::Blue ? PieceColor::Red : color;
}

} // namespace Game::Gameplay
