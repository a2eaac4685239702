/*
 * Gathers round, turn, timer, players and board into one snapshot model, or just the timer into a
 * small one. The full snapshot first looks for missing state and gives none rather than half a
 * model, while the time snapshot relies on its caller for that. Both take the time from one
 * helper, so a follower gets the same reckoning from either.
 */
#include "shared/flow/snapshots/snapshot_extensions.h"

#include <algorithm>

#include "shared/board/geometry/board_extensions.h"
#include "shared/flow/game/game_constants.h"
#include "shared/flow/game/game_extensions.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/flow/rounds/round_helpers.h"

namespace ZQ::Tessaro::SharedSimulation {
inline namespace SnapshotExtensions {
namespace {

// Takes the server's extra time off. Were that extra 2, a timer at 12 would give 10, and one at
// 1.5 would give 0 and not a negative time.
float GetFollowerTime(ServerContext& context) {
    return std::max(context.roundEntity().remainingTime().Value - GameConstants::ServerSideExtraTurnTimer, 0.0f);
}

// The order matters: the timer can be asked for only once there is a round entity. The texts are
// literals, so the returned view stays valid for the caller.
std::optional<std::string_view> FindMissingState(ServerContext& context) {
    if (!context.hasRound()) return "Can't find round entity!";
    if (!context.roundEntity().hasRemainingTime()) return "Can't find remaining round time!";
    if (!context.isCurrentPlayer()) return "Can't find current player entity!";
    return std::nullopt;
}

// Reads score, moves, booster and bar without asking, so a player needs all four, and an id that
// parses as a Guid.
PlayerModel GetPlayerState(ServerContext& context, const ServerEntity& player) {
    PlayerModel model;
    model.UserId = Platform::Guid::Parse(player.player().PlayerId);
    model.Score = player.totalScore().Value;
    model.RemainingMove = player.remainingMove().Value;
    model.SelectedTools = GetPlayerTools(context, player.player().PlayerId);

    PlayerBoosterModel& booster = model.SelectedBoosterModel.emplace();
    booster.BoosterType = player.booster().Type;
    booster.CurrentCharge = player.boosterBar().CurrentValue;
    booster.ActivatingChargeAmount = player.booster().ActivatingChargeAmount;
    return model;
}

} // namespace

std::optional<SnapshotModel> GetSnapshotModel(ServerContext& context, const IRandomService& randomService,
                                              bool isManual, IServerLogger& logger) {
    if (const auto missing = FindMissingState(context)) {
        logger.Error("{} Canceling snapshot send.", *missing);
        return std::nullopt;
    }

    // The winner is read only once the game has finished, since the result hangs on the finish
    // component.
    return SnapshotModel{
        .GameDefinitionModel = GetGameDefinition(context),
        .Players = GetPlayerStates(context),
        .BoardState = GetBoardState(context),
        .CurrentPlayerId = Platform::Guid::Parse(GetCurrentPlayerId(context)),
        .CurrentRound = context.round().CurrentRound,
        .TurnCount = context.turn().TurnCount,
        .IsTurnStarted = context.isTurnStarted(),
        .IsTurnFinished = context.hasTurnFinished(),
        .Time = GetFollowerTime(context),
        .TimeDelay = GetRoundTimerDelay(context),
        .RndNextCount = randomService.GetRandomUseCount(),
        .IsGameFinished = context.hasGameFinish(),
        .WinnerId = context.hasGameFinish() ? context.gameFinish().GameResult->WinnerId : std::nullopt,
        .IsManualSnapshot = isManual,
    };
}

// Needs a round entity with a timer. A missing current player only leaves the id empty.
TimeSnapshotModel GetTimeSnapshotModel(ServerContext& context) {
    return {
        .RemainingTime = GetFollowerTime(context),
        .RemainingDelay = GetRoundTimerDelay(context),
        .CurrentPlayerId = context.isCurrentPlayer() ? GetCurrentPlayerId(context) : "",
    };
}

std::vector<PlayerModel> GetPlayerStates(ServerContext& context) {
    std::vector<PlayerModel> players;
    for (const ServerEntity& player : context.GetEntities(ServerMatcher::Player())) {
        players.push_back(GetPlayerState(context, player));
    }
    return players;
}

std::vector<PlayerToolModel> GetPlayerTools(ServerContext& context, const std::string& playerId) {
    std::vector<PlayerToolModel> tools;
    for (const ServerEntity& tool : context.GetEntities(ServerMatcher::Tool())) {
        if (tool.playerOwned().PlayerId != playerId) continue;

        PlayerToolModel& model = tools.emplace_back();
        model.ToolType = tool.tool().Type;
        // Used means used up: a tool with 1 of 2 uses left is sent as unused, and the number left
        // isn't sent.
        model.IsUsed = tool.tool().RemainingUse == 0;
    }
    return tools;
}

} // namespace SnapshotExtensions
} // namespace ZQ::Tessaro::SharedSimulation
