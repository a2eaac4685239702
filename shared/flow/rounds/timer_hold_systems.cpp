/*
 * Lengthens the round's timer hold whenever something happens that the host has to show. Each
 * system waits for one kind of event and passes its delay to AddDelayToRoundTimer, so holds from
 * different events add up instead of replacing each other. The sum lasts until it runs out or a
 * fresh turn resets it. Start, turn and round holds are skipped for state that came from a
 * snapshot; matches and falls have no such filter.
 */
#include "shared/flow/rounds/timer_hold_systems.h"

#include "shared/board/time/delay_extensions.h"
#include "shared/flow/rounds/round_helpers.h"
#include "shared/state/game/delay_definitions.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

class AddDelayToTurnTimerOnGameStartSystem final : public ReactiveRule {
public:
    explicit AddDelayToTurnTimerOnGameStartSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::GameStart())) {}

private:
    bool Filter(ServerEntity game) override {
        // The game entity only tells that the game has started; whether a snapshot brought it is
        // read from the round.
        return game.isGameStart() && !Context().roundEntity().isSyncedWithServer();
    }

    void Execute(Entities) override { AddDelayToRoundTimer(Context(), Services().Delays.GameStartDelay); }
};

class AddDelayToTurnTimerOnTurnChangeSystem final : public ReactiveRule {
public:
    explicit AddDelayToTurnTimerOnTurnChangeSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::CurrentPlayer())) {}

private:
    // The player who has just lost the turn is no concern here, so one change adds one hold.
    bool Filter(ServerEntity player) override { return player.isCurrentPlayer() && !player.isSyncedWithServer(); }

    void Execute(Entities) override { AddDelayToRoundTimer(Context(), Services().Delays.TurnChangeDelay); }
};

class AddDelayToTurnTimerOnRoundChangeSystem final : public ReactiveRule {
public:
    explicit AddDelayToTurnTimerOnRoundChangeSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::Round())) {}

private:
    bool Filter(ServerEntity round) override { return !round.isSyncedWithServer(); }

    // Comes on top of the turn's own hold: with 1 second for the turn and 2 for the round, the
    // second is added to what is left of the first. The round number is not checked.
    void Execute(Entities) override { AddDelayToRoundTimer(Context(), Services().Delays.RoundChangeDelay); }
};

class AddDelayToTurnTimerOnNewMatchGroupSystem final : public ReactiveRule {
public:
    explicit AddDelayToTurnTimerOnNewMatchGroupSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::MatchGroup())) {}

private:
    void Execute(Entities groups) override {
        for (const ServerEntity& group : groups) {
            // Each group adds its own delay: two groups of 0.4 and 0.6 seconds hold the timer for
            // 1 second.
            AddDelayToRoundTimer(Context(), GetMatchGroupDelay(*group.matchGroup().Value, Services().Delays));
        }
    }
};

/// Gravity removes its paths before this system's next turn, so in play a fall holds nothing. A server's timer runs
/// the same way, so the order stays.
class AddDelayToTurnTimerOnNewPieceFallSystem final : public ReactiveRule {
public:
    explicit AddDelayToTurnTimerOnNewPieceFallSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::FallPath())) {}

private:
    void Execute(Entities pieces) override {
        // All pieces collected in this tick give one common delay, unlike match groups, which are
        // added one by one.
        AddDelayToRoundTimer(Context(), GetGravityDelay(pieces, Services().Delays));
    }
};

} // namespace

TimerHoldSystems::TimerHoldSystems(const SimulationServices& services) {
    Add<AddDelayToTurnTimerOnGameStartSystem>(services);
    Add<AddDelayToTurnTimerOnTurnChangeSystem>(services);
    Add<AddDelayToTurnTimerOnRoundChangeSystem>(services);
    Add<AddDelayToTurnTimerOnNewMatchGroupSystem>(services);
    Add<AddDelayToTurnTimerOnNewPieceFallSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
