/*
 * Sends tool and booster requests for whoever is the current player, then plays one tick to let
 * them in. The player is looked up at the call, so the turn must belong to the intended one.
 */
#include "tests/support/simulation/player_actions.h"

#include "shared/flow/players/player_extensions.h"
#include "shared/state/boosters/booster_use_dto.h"
#include "shared/state/tools/tool_use_dto.h"

namespace Testing {

void UseTool(TestSimulation& game, ToolType tool, PieceIndex cell) {
    game.Send<GameplayMessageType::ToolUseAttempt>(ToolUseDto{
        .PlayerId = GetCurrentPlayerId(game.Context()),
        .ToolType = tool,
        .PieceIndex = cell,
        .OnUsingState = ToolUsingState::Input,
    });
    game.Tick();
}

void UseBooster(TestSimulation& game, BoosterType booster, PieceIndex cell) {
    game.Send<GameplayMessageType::BoosterUseAttempt>(
        BoosterUseDto{booster, GetCurrentPlayerId(game.Context()), cell, BoosterUsingState::Input});
    game.Tick();
}

void FillBar(TestSimulation& game) {
    const ServerEntity player = game.Context().currentPlayerEntity();
    // Writes the charge straight into the state, without a message or a tick.
    player.ReplaceBoosterBar(player.booster().ActivatingChargeAmount);
}

} // namespace Testing
