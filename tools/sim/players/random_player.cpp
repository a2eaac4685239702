/*
 * Decides, call by call, whether a simulated person acts and what they ask for. `Think` first
 * checks that a move is possible, then counts a drawn think time down, and only then picks a
 * booster, a tool or a swap. Every draw uses the player's own dice, so the order of the draws is
 * part of what a seed means.
 */
#include "tools/sim/players/random_player.h"

#include <limits>

#include "shared/board/boosters/booster_extensions.h"
#include "shared/board/geometry/board_extensions.h"
#include "shared/board/tools/tool_extensions.h"
#include "shared/flow/move_finder/move_finder_service.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/flow/rounds/round_helpers.h"
#include "shared/flow/snapshots/still_board_watch.h"
#include "tools/sim/players/inputs.h"

namespace GlimoraSim {
namespace {

constexpr float LastSecond = 1.0f;
constexpr float BoosterChance = 0.7f;
constexpr float ToolChance = 0.15f;
constexpr float BlindSwapChance = 0.1f;

} // namespace

PieceIndex DrawCell(const ServerContext& context, Dice& dice) {
    return {dice.Below(GetBoardWidth(context)), dice.Below(GetBoardHeight(context))};
}

RandomPlayer::RandomPlayer(std::string playerId, PlayStyle style, std::uint32_t seed)
    : _playerId(std::move(playerId)), _style(style), _dice(seed) {}

std::optional<GameplayMessage> RandomPlayer::Think(const SimulationServices& game, float deltaTime) {
    // An interrupted countdown is dropped, not paused: the next chance to move draws a new time.
    if (!CanMove(game.Context)) {
        _thinkTime.reset();
        return std::nullopt;
    }
    if (!_thinkTime) _thinkTime = DrawThinkTime();
    // The call that draws the time also counts against it: 0.5 with steps of 0.2 leaves 0.3, then
    // 0.1, and acts on the third call.
    if ((*_thinkTime -= deltaTime) > 0) return std::nullopt;
    _thinkTime.reset();
    return ChooseInput(game);
}

bool RandomPlayer::CanMove(ServerContext& context) const {
    return IsTurnTimerRunning(context) && IsCurrentPlayer(context, _playerId) &&
           context.roundEntity().remainingTime().Value > LastSecond && GetRoundTimerDelay(context) == 0 &&
           IsBoardQuiet(context);
}

float RandomPlayer::DrawThinkTime() {
    // Infinity less any step is still infinity, so the player stays silent until `CanMove` fails
    // and clears it.
    if (_dice.Chance(_style.IdleChance)) return std::numeric_limits<float>::infinity();
    return _dice.Between(_style.MinThinkTime, _style.MaxThinkTime);
}

GameplayMessage RandomPlayer::ChooseInput(const SimulationServices& game) {
    const ServerEntity player = game.Context.GetEntityWithPlayer(_playerId);
    const PieceIndex cell = DrawCell(game.Context, _dice);
    if (CanPlayerUseBooster(player) && _dice.Chance(BoosterChance)) {
        return BoosterInput(_playerId, player.booster().Type, cell);
    }
    const auto tools = GetAvailableToolsForPlayer(game.Context, _playerId);
    // The dice are rolled only if there is a tool to use. With both a booster and tools at hand,
    // the chances are 0.7 for the booster, 0.3 * 0.15 = 0.045 for a tool and 0.255 for a swap.
    if (!tools.empty() && _dice.Chance(ToolChance)) return ToolInput(_playerId, _dice.OneOf(tools), cell);
    return ChooseSwap(game);
}

GameplayMessage RandomPlayer::ChooseSwap(const SimulationServices& game) {
    const auto moves = game.MoveFinder.GetAllPotentialMoves(game.Context);
    if (!moves.empty() && !_dice.Chance(BlindSwapChance)) {
        const PotentialMoveModel move = _dice.OneOf(moves);
        return SwapInput(_playerId, move.SourceIndex, move.DestinationIndex);
    }
    const PieceIndex source = DrawCell(game.Context, _dice);
    // The partner is the left neighbour, except in column 0, which has none: (4, 2) swaps with (3,
    // 2), but (0, 2) with (1, 2).
    return SwapInput(_playerId, source, {source.X == 0 ? 1 : source.X - 1, source.Y});
}

} // namespace GlimoraSim
