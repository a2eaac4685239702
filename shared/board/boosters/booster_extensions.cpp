/*
 * Decides from a player's components whether a booster may fire, and creates the entity that asks
 * for one.
 */
#include "shared/board/boosters/booster_extensions.h"

namespace ZQ::Tessaro::SharedSimulation {
inline namespace BoosterExtensions {

bool CanPlayerUseBooster(const ServerEntity& player) {
    // The has-checks come first because the last comparison reads both components. A bar at
    // exactly the activating amount is enough.
    return player.hasBooster() && player.hasBoosterBar() && player.remainingMove().Value > 0 &&
           player.boosterBar().CurrentValue >= player.booster().ActivatingChargeAmount;
}

bool CanPlayerWithIdUseBooster(const ServerContext& context, const std::string& playerId) {
    return CanPlayerUseBooster(context.GetEntityWithPlayer(playerId));
}

bool IsSuccessfulBoosterUse(const ServerEntity& result) {
    return result.hasBoosterUseResult() && result.boosterUseResult().IsSuccess;
}

ServerEntity CreateBoosterUseAttempt(ServerContext& context, BoosterType type, PieceIndex cell, std::string playerId) {
    const ServerEntity attempt = context.CreateEntity();
    attempt.AddBoosterUseAttempt(type, cell);
    attempt.AddPlayerOwned(std::move(playerId));
    // Marked from birth: an attempt is a one-off request, not lasting state.
    attempt.isMarkedForDispose(true);
    return attempt;
}

} // namespace BoosterExtensions
} // namespace ZQ::Tessaro::SharedSimulation
