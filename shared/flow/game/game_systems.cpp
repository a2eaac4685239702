/*
 * Carries a game from its creation to the news of its result. The definition is put on the context
 * at initialisation, and the start message then sets a flag on that same game entity. A follower
 * also turns the server's finish message into a short countdown, after which it works out the
 * result from its own scores. On either side, a result set on the context raises GameFinished.
 */
#include "shared/flow/game/game_systems.h"

#include "shared/board/time/countdown_rule.h"
#include "shared/flow/game/game_extensions.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

class CreateGameSystem final : public InitializeRule {
public:
    using InitializeRule::InitializeRule;

    void Initialize() override {
        Context().SetGame(Services().GameDefinition);
        Log().Info("Game created of type: {}", Services().GameDefinition.GameMode);
    }
};

class StartGameOnIncomingMessageSystem final : public MessageRule<GameplayMessageType::StartGame> {
public:
    using Rule::Rule;

private:
    void ProcessIncomingMessage() override {
        if (Context().isGameStart()) return Log().Error("Game is already started.");

        Context().gameEntity().isGameStart(true);
        Log().Info("Game is started.");
    }
};

/// Gives the follower time to play out what it has received.
class StartGameFinishCountdownOnIncomingMessageSystem final
    : public MessageRule<GameplayMessageType::GameFinishedReceivedFromServer> {
public:
    using Rule::Rule;

private:
    static constexpr float CountdownDuration = 2.0f;

    void ProcessIncomingMessage() override {
        // A repeated message must not restart the two seconds or add a second duration to the
        // entity.
        if (Context().isGameFinishCountdown()) return;

        Context().isGameFinishCountdown(true);
        Context().gameFinishCountdownEntity().AddDuration(CountdownDuration);
    }
};

class FinishGameOnCountdownFinishSystem final : public CountdownRule {
public:
    explicit FinishGameOnCountdownFinishSystem(const SimulationServices& services)
        : CountdownRule(services, ServerMatcher::GameFinishCountdown()) {}

private:
    void Execute(Entities) override {
        // No winner is passed, so the follower's own scores decide, and FinishGame does nothing if
        // a result is already there.
        FinishGame(Context(), GameResultType::Normal, Log());
        Context().isGameFinishCountdown(false);
    }
};

class SendGameFinishSystem final : public ReactiveRule {
public:
    explicit SendGameFinishSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::GameFinish())) {}

private:
    // The trigger is the result itself, so it is announced whether FinishGame or a rule's own
    // SetGameFinish stored it.
    void Execute(Entities) override { Raise<GameplayMessageType::GameFinished>(Context().gameFinish().GameResult); }
};

} // namespace

GameSystems::GameSystems(const SimulationServices& services) {
    Add<CreateGameSystem>(services);
    Add<StartGameOnIncomingMessageSystem>(services);
    if (!services.IsServer) {
        Add<StartGameFinishCountdownOnIncomingMessageSystem>(services);
        Add<FinishGameOnCountdownFinishSystem>(services);
    }
    Add<SendGameFinishSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
