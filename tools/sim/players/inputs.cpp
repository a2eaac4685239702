/*
 * Wraps a player's id and the chosen cells in the messages that ask the rules for a swap, a tool
 * or a booster. Random players and replays both build their requests here, so a given move has the
 * same form from either.
 */
#include "tools/sim/players/inputs.h"

#include "shared/state/boosters/booster_use_dto.h"
#include "shared/state/switch/switch_attempt_model.h"
#include "shared/state/tools/tool_use_dto.h"

namespace GlimoraSim {

GameplayMessage SwapInput(const std::string& playerId, PieceIndex source, PieceIndex destination) {
    return GameplayMessage::Of<GameplayMessageType::SwitchAttempted>(SwitchAttemptModel{playerId, source, destination});
}

GameplayMessage ToolInput(const std::string& playerId, ToolType type, PieceIndex cell) {
    // A use of a tool carries a state as well as a cell, and a request leaves here as `Input`.
    return GameplayMessage::Of<GameplayMessageType::ToolUseAttempt>(
        ToolUseDto{.PlayerId = playerId, .ToolType = type, .PieceIndex = cell, .OnUsingState = ToolUsingState::Input});
}

GameplayMessage BoosterInput(const std::string& playerId, BoosterType type, PieceIndex cell) {
    return GameplayMessage::Of<GameplayMessageType::BoosterUseAttempt>(
        BoosterUseDto{.Type = type, .PlayerId = playerId, .UsedIndex = cell, .UsingState = BoosterUsingState::Input});
}

} // namespace GlimoraSim
