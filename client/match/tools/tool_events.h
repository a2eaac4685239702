#pragma once

#include "client/app/game_namespace.h"
#include "shared/state/tools/tool_type.h"

namespace Game::Gameplay {

/// "ToolButtonClicked"
struct ToolButtonClickedEvent {
    /// Whether the button is the local player's.
    bool IsPlayerTurn = false;
    ZQ::Tessaro::Shared::ToolType ToolType{};
};

/// "ToolEnteredInputState" and "ToolExitedInputState": a player has taken up a tool, or put it away.
struct ToolChangedInputStateEvent {
    ZQ::Tessaro::Shared::ToolType ToolType{};
    bool IsUser = false;
};

/// "ToolProcessChanged": whether a shuffle is under way.
struct ToolProcessStatusChangedEvent {
    bool IsProcessing = false;
};

/// "ToolUsed": the rules have accepted a tool.
struct ToolUsedEvent {
    ZQ::Tessaro::Shared::ToolType ToolType{};
    bool IsMyPlayer = false;
};

/// "HammerCompleted"
struct HammerCompletedEvent {
    /// Whether the turn is the local player's.
    bool IsUser = false;
};

/// "ShuffleCompleted"
struct ShuffleCompletedEvent {
    /// Whether the turn is the local player's.
    bool IsUser = false;
    bool IsAutoShuffle = false;
};

} // namespace Game::Gameplay
