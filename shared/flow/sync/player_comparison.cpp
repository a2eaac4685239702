/*
 * Compares each received player with the local one of the same id and logs what differs. Score,
 * moves and booster come before tools, and they steer the flow differently: a difference there
 * ends the comparison, while one in the tools lets it go on to the next player. The caller gets a
 * single yes or no.
 */
#include "shared/flow/sync/player_comparison.h"

#include "shared/flow/players/player_extensions.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

using Difference = std::optional<std::string>;

Difference FindStandingDifference(const ServerEntity& player, const PlayerModel& model) {
    const auto compare = [&](std::string_view what, int current, int received) -> Difference {
        if (current == received) return std::nullopt;
        return fmt::format("Found {} discrepancy for {}. Current: {} -- Snapshot: {}", what, model.UserId, current,
                           received);
    };

    // The booster model must be present; GetPlayerState fills it for each player it describes.
    const PlayerBoosterModel& booster = model.SelectedBoosterModel.value();
    if (auto score = compare("score", player.totalScore().Value, model.Score)) return score;
    if (auto moves = compare("remaining move", player.remainingMove().Value, model.RemainingMove)) return moves;
    if (player.booster().Type != booster.BoosterType)
        return fmt::format("Player {} has different booster", model.UserId);
    // Reached only with equal booster types, so the two charges measure the same thing.
    return compare("booster bar", player.boosterBar().CurrentValue, booster.CurrentCharge);
}

Difference FindToolDifference(ServerContext& context, const PlayerModel& model) {
    for (const PlayerToolModel& received : model.SelectedTools.value()) {
        const ServerEntity tool = GetTool(context, model.UserId.ToString(), received.ToolType);
        if (!tool) return fmt::format("Player {} doesn't have tool {}", model.UserId, received.ToolType);
        // Compares only whether the tool is used up, as the model carries no count: 2 uses left
        // here and 1 left there are in sync.
        if ((tool.tool().RemainingUse == 0) != received.IsUsed) {
            return fmt::format("Player {} has different tool {} usage", model.UserId, received.ToolType);
        }
    }
    return std::nullopt;
}

} // namespace

bool ArePlayersInSync(ServerContext& context, const std::vector<PlayerModel>& players, IServerLogger& logger) {
    bool areToolsInSync = true;
    for (const PlayerModel& model : players) {
        const ServerEntity player = context.GetEntityWithPlayer(model.UserId.ToString());
        if (const Difference standing = FindStandingDifference(player, model)) {
            logger.Info("{}. Triggering sync.", *standing);
            return false;
        }
        if (const Difference tools = FindToolDifference(context, model)) {
            logger.Info("{}. Triggering sync.", *tools);
            // Goes on, so that a later player's difference is logged too.
            areToolsInSync = false;
        }
    }
    return areToolsInSync;
}

} // namespace ZQ::Tessaro::SharedSimulation
