/*
 * Adds the destroyed pieces of the current player's collection colour to that player's booster
 * bar, up to the amount that activates the booster.
 */
#include "shared/board/boosters/booster_charge_systems.h"

#include <algorithm>

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// It is the chain that counts, not the match: nothing that follows from a booster charges the bar again.
class FillBoosterBarOnPieceDisposeWithCollectionColorSystem final : public ReactiveRule {
public:
    explicit FillBoosterBarOnPieceDisposeWithCollectionColorSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::AllOf(ServerMatcher::Piece(), ServerMatcher::Dispose()))) {}

private:
    // The player is tested first because the last comparison reads a colour from it. This override
    // replaces the base's filter, so it calls that itself, before the piece's own colour is read.
    bool Filter(ServerEntity piece) override {
        const ServerEntity player = Context().currentPlayerEntity();
        return player && IsChargingChain() && ReactiveRule::Filter(piece) &&
               piece.piece().Color == player.boosterCollectionColor().Color;
    }

    void Execute(Entities pieces) override {
        const ServerEntity player = Context().currentPlayerEntity();
        const int collected = player.boosterBar().CurrentValue + static_cast<int>(pieces.size());
        // What exceeds the activating amount is lost: with 7 on the bar, 5 pieces and an amount of
        // 10, the sum of 12 is stored as 10.
        player.ReplaceBoosterBar(std::min(collected, player.booster().ActivatingChargeAmount));
        Log().Trace("Added {} pieces to booster bar for player {} -- current value: {}", pieces.size(),
                    player.player().PlayerId, player.boosterBar().CurrentValue);
    }

    // Without a chain nothing is charged, and the test for one must come first, as the type is
    // read from it.
    bool IsChargingChain() const {
        return Context().hasMatchChain() && TypeOf(Context().matchChain().CreationInfo) != MatchCreationType::Booster;
    }
};

} // namespace

BoosterChargeSystems::BoosterChargeSystems(const SimulationServices& services) {
    Add<FillBoosterBarOnPieceDisposeWithCollectionColorSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
