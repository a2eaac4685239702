#pragma once

#include <string>

namespace Game::Screens {

/// The key of the text that says whose turn it is.
inline std::string TurnTextKey(bool isPlayerTurn) {
    return isPlayerTurn ? "YourTurn" : "EnemyTurn";
}

} // namespace Game::Screens
