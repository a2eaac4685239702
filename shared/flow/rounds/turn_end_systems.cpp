/*
 * Watches a turn's two limits and calls FinishTurn when one is reached. Time ends the turn at
 * once, even in the middle of a chain, while used-up moves end it only when a match chain is
 * removed. Turns and players synced from a snapshot are left alone.
 */
#include "shared/flow/rounds/turn_end_systems.h"

#include "shared/flow/rounds/round_extensions.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

bool HasLocalTurnTimeRunOut(const ServerEntity& timer) {
    // Zero or less, because a countdown step can pass zero without landing on it.
    return timer.isTurnStarted() && !timer.isSyncedWithServer() && timer.remainingTime().Value <= 0;
}

class SetRemainingMoveToZeroWhenRemainingTimeIsZeroSystem final : public ReactiveRule {
public:
    explicit SetRemainingMoveToZeroWhenRemainingTimeIsZeroSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::RemainingTime())) {}

private:
    bool Filter(ServerEntity timer) override { return HasLocalTurnTimeRunOut(timer); }

    void Execute(Entities) override {
        const ServerEntity player = Context().currentPlayerEntity();
        if (!player) return Log().Error("Can't find current player");

        // Set directly and not through the move count systems, so the host gets the timeout
        // message below and no move count message.
        player.ReplaceRemainingMove(0);
        Log().Trace("Current player {} moves reduced to zero on time out", player.player().PlayerId);
        Raise<GameplayMessageType::PlayerTurnChangedByTime>(player.player().PlayerId);
    }
};

class FinishTurnOnRemainingTimeIsZeroSystem final : public ReactiveRule {
public:
    explicit FinishTurnOnRemainingTimeIsZeroSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::RemainingTime())) {}

private:
    bool Filter(ServerEntity timer) override { return HasLocalTurnTimeRunOut(timer) && Context().isCurrentPlayer(); }

    void Execute(Entities) override { FinishTurn(Context(), TurnFinishType::Time, Log()); }
};

class FinishTurnOnRemainingMoveIsZeroOnMatchChainEndSystem final : public ReactiveRule {
public:
    explicit FinishTurnOnRemainingMoveIsZeroOnMatchChainEndSystem(const SimulationServices& services)
        : ReactiveRule(services, Removed(ServerMatcher::MatchChain())) {}

private:
    bool Filter(ServerEntity) override {
        const ServerEntity player = Context().currentPlayerEntity();
        // Checked at the chain's end, because an extra move earned in the chain can lift the count
        // from 0 to 1 and keep the turn going. If time ran out during the chain, TurnStarted is
        // already off and nothing more happens.
        return Context().isTurnStarted() && player.hasRemainingMove() && player.remainingMove().Value <= 0 &&
               !player.isSyncedWithServer();
    }

    void Execute(Entities) override { FinishTurn(Context(), TurnFinishType::Move, Log()); }
};

} // namespace

TurnEndSystems::TurnEndSystems(const SimulationServices& services) {
    // Must come before the time-out finish: FinishTurn clears TurnStarted, and this system's
    // filter would then fail, leaving the moves unspent and the timeout message unsent.
    Add<SetRemainingMoveToZeroWhenRemainingTimeIsZeroSystem>(services);
    Add<FinishTurnOnRemainingTimeIsZeroSystem>(services);
    Add<FinishTurnOnRemainingMoveIsZeroOnMatchChainEndSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
