#pragma once

// What the match screen is told when the server's state has replaced the client's.

#include <string>
#include <vector>

#include "client/app/game_namespace.h"
#include "shared/state/player/player_model.h"

namespace Game::Gameplay {

/// "TimeSynced"
struct TimeSyncedEvent {
    /// Seconds left of the turn.
    float RemainingTime = 0;
};

/// "TurnSynced"
struct TurnSyncedEvent {
    int CurrentRound = 0;
    bool IsPlayerTurn = false;
    bool IsTurnStarted = false;
    /// After a whole snapshot, whether the game is finished.
    bool IsTurnFinished = false;
};

/// "SyncTools"
struct ToolsSyncEvent {
    std::string PlayerId;
    std::vector<PlayerToolModel> Tools;
};

} // namespace Game::Gameplay
