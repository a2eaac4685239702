/*
 * Drives the turn timer from the two marks that FinishTurn and StartTurn set on the round. A
 * finished turn pauses it; a fresh start lifts the pause and sets the full time. A turn started by
 * a snapshot passes neither start filter, so its pause, hold and remaining time stay as they are.
 */
#include "shared/flow/rounds/turn_timer_systems.h"

#include "shared/flow/game/game_constants.h"
#include "shared/state/game/game_definition_model.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// A turn that a snapshot started has the snapshot's time.
bool IsFreshTurn(const ServerEntity& round) {
    return round.isTurnStarted() && !round.isSyncedWithServer();
}

class PauseTurnTimerOnTurnFinishedSystem final : public ReactiveRule {
public:
    explicit PauseTurnTimerOnTurnFinishedSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::TurnFinished())) {}

private:
    void Execute(Entities) override {
        // Has no snapshot filter, so any finished turn stops the timer.
        Context().roundEntity().isPause(true);
        Log().Info("Round timer paused");
    }
};

class ResumeTurnTimerOnTurnStartSystem final : public ReactiveRule {
public:
    explicit ResumeTurnTimerOnTurnStartSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::TurnStarted())) {}

private:
    bool Filter(ServerEntity round) override { return IsFreshTurn(round); }

    void Execute(Entities) override {
        Context().roundEntity().isPause(false);
        Log().Info("Round timer resumed");
    }
};

/// Also drops every hold gathered since the previous turn.
class SetTurnDurationToMaxOnTurnStartSystem final : public ReactiveRule {
public:
    explicit SetTurnDurationToMaxOnTurnStartSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::TurnStarted())) {}

private:
    bool Filter(ServerEntity round) override { return IsFreshTurn(round); }

    void Execute(Entities) override {
        const auto roundTime = static_cast<float>(Services().GameDefinition.RoundTime);
        // With a RoundTime of 30 and 2 extra seconds, a server counts down from 32 and a client
        // from 30, so the client's time runs out first. Duration is 30 on both.
        const float extraTime = Services().IsServer ? GameConstants::ServerSideExtraTurnTimer : 0.0f;

        const ServerEntity round = Context().roundEntity();
        round.ReplaceDuration(roundTime);
        // Replaces the hold instead of adding to it. The round message systems see the change and
        // report it to the host.
        round.ReplaceDelay(0);
        round.ReplaceRemainingTime(roundTime + extraTime);
        if (round.hasTimestamp()) round.RemoveTimestamp();
    }
};

} // namespace

TurnTimerSystems::TurnTimerSystems(const SimulationServices& services) {
    Add<PauseTurnTimerOnTurnFinishedSystem>(services);
    Add<ResumeTurnTimerOnTurnStartSystem>(services);
    // Runs before the timer holds of the same tick, so a hold added in the tick of the start is
    // kept.
    Add<SetTurnDurationToMaxOnTurnStartSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
