#pragma once

// What the board tells the match screen about turns, moves and scores, as it shows them.

#include "client/app/game_namespace.h"
#include "platform/core/enumeration.h"
#include "shared/state/piece/piece_index.h"

namespace Game::Gameplay {

/// "ChangeTurn"
struct TurnChangedEvent {
    bool IsPlayerTurn = false;
    bool IsNewRound = false;
    int CurrentRound = 0;
    bool IsFinalRound = false;
};

/// "UpdateMoveCount"
struct MoveCountChangedEvent {
    /// Whether the count is the local player's.
    bool IsPlayerTurn = false;
    int CurrentMoveCount = 0;
    bool IsExtraMoveAdded = false;
};

/// "SyncMoveCount"
struct MoveCountSyncEvent {
    bool IsPlayerMoveCount = false;
    int CurrentMoveCount = 0;
};

/// "ExtraMoveReceived"
struct ExtraMoveEvent {
    /// Where the extra move was earned.
    ZQ::Tessaro::Shared::PieceIndex PieceIndex;
    bool IsPlayerTurn = false;
};

/// "UpdateScore": points that have arrived at a scoreboard.
struct ScoreUpdateEvent {
    /// Whether the points are the local player's.
    bool IsPlayerTurn = false;
    int Score = 0;
};

/// "SyncScore": a player's whole score.
struct ScoreSyncEvent {
    /// Whether the score is the local player's.
    bool IsPlayerTurn = false;
    int Score = 0;
};

ENUMERATION(CustomTextFeedbackType, Nice = 0, Skillful = 1, Masterful = 2);

/// "CustomTextFeedbackReceived"
struct CustomTextFeedbackEvent {
    CustomTextFeedbackType FeedbackType = CustomTextFeedbackType::Nice;
};

} // namespace Game::Gameplay
