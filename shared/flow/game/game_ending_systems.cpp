/*
 * Ends the game on a technical win, on a surrender or after the last round, and then stops the
 * round's clock. The first three rules each call FinishGame with their own kind of result, and the
 * pause reacts to the finish itself, so it works for all of them.
 */
#include "shared/flow/game/game_ending_systems.h"

#include "shared/flow/game/game_extensions.h"
#include "shared/flow/players/player_extensions.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

class FinishGameOnIncomingTechnicalWinMessageSystem final
    : public MessageRule<GameplayMessageType::TechnicalWinReceivedFromServer> {
public:
    using Rule::Rule;

private:
    void ProcessIncomingMessage(const Platform::Guid& winnerId) override {
        FinishGame(Context(), GameResultType::TechnicalWin, Log(), winnerId.ToString());
    }
};

class FinishGameOnIncomingSurrenderMessageSystem final : public MessageRule<GameplayMessageType::PlayerSurrender> {
public:
    using Rule::Rule;

private:
    void ProcessIncomingMessage(const Platform::Guid& loserId) override {
        // The message names the player who gave up, so the winner is the other one.
        const ServerEntity winner = GetOtherPlayer(Context(), loserId.ToString());
        FinishGame(Context(), GameResultType::Surrender, Log(), winner.player().PlayerId);
    }
};

class FinishGameOnLastRoundEndSystem final : public ReactiveRule {
public:
    explicit FinishGameOnLastRoundEndSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::Round())) {}

private:
    bool Filter(ServerEntity round) override {
        // The round counter has to pass the limit: with 5 rounds, the game ends when the counter
        // reaches 6. A round marked as synced with the server never ends the game here.
        return !round.isSyncedWithServer() && round.round().CurrentRound > Services().GameDefinition.RoundCount;
    }

    // No winner is passed in this case, unlike in the two message rules.
    void Execute(Entities) override { FinishGame(Context(), GameResultType::Normal, Log()); }
};

class PauseRoundTimerOnGameFinishSystem final : public ReactiveRule {
public:
    explicit PauseRoundTimerOnGameFinishSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::GameFinish())) {}

private:
    void Execute(Entities) override { Context().roundEntity().isPause(true); }
};

} // namespace

GameEndingSystems::GameEndingSystems(const SimulationServices& services) {
    Add<FinishGameOnIncomingTechnicalWinMessageSystem>(services);
    Add<FinishGameOnIncomingSurrenderMessageSystem>(services);
    Add<FinishGameOnLastRoundEndSystem>(services);
    // Comes after the rules that finish the game, so the clock can stop in the same tick.
    Add<PauseRoundTimerOnGameFinishSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
