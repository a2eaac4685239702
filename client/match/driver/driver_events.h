#pragma once

// What the rules report, fired as it happens. The board may show it seconds later.

#include "client/game_state/gameplay_namespace.h"
#include "shared/state/board/initial_board_model.h"
#include "shared/state/player/player_score_model.h"
#include "shared/state/turn/move_count_changed_model.h"
#include "shared/state/turn/turn_change_model.h"

namespace Game::Gameplay {

/// "BoardInitialized"
struct BoardInitializedEvent {
    InitialBoardModel InitialBoard;
};

/// "TurnTimerChanged"
struct TurnTimerChangedEvent {
    /// Seconds left of the turn.
    float CurrentTime = 0;
    bool IsPaused = false;
};

/// "TurnDelayChanged"
struct TurnDelayChangedEvent {
    /// Seconds for which the timer is still held.
    float Delay = 0;
};

/// "TurnCurrentPlayerChanged"
struct TurnCurrentPlayerChangedEvent {
    ZQ::Tessaro::SharedSimulation::TurnChangeModel TurnChangeModel;
};

/// "TurnPlayerScoreChanged"
struct TurnPlayerScoreChangedEvent {
    ZQ::Tessaro::SharedSimulation::PlayerScoreModel PlayerScoreModel;
};

/// "TurnPlayerMoveCountChanged"
struct TurnPlayerMoveCountChangedEvent {
    ZQ::Tessaro::SharedSimulation::MoveCountChangedModel MoveCountChangedModel;
};

} // namespace Game::Gameplay
