/*
 * Carries a game on the board from its definition to its end. The definition enters the context at
 * initialization, and the message of the start sets a flag there. The message of the finish stores
 * the result and queues a board event. Once that event is processed, a delayed "EndGame" is
 * created.
 */
#include "client/match/game/game_systems.h"

#include "client/match/delayed_events/delayed_events.h"
#include "client/match/simulation/visual_system.h"
#include "shared/state/game/game_definition_model.h"

namespace Game::Gameplay {
namespace {

class InitializeGameSystem final : public InitializeSystem {
public:
    using InitializeSystem::InitializeSystem;

private:
    void Initialize() override { Context().SetGame(Services().GameDefinition); }
};

class StartGameOnIncomingMessageSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::GameStarted> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage() override { Context().isGameStart(true); }
};

/// The event waits behind the last moves. A result comes again after a resynchronisation, which dropped the first
/// event.
class QueueGameFinishBoardEventOnIncomingMessageSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::GameFinished> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const SharedModel<GameResultModel>& result) override {
        // Replacing lets a repeated result overwrite the one already held.
        Context().ReplaceGameFinish(result);
        BoardEvents().QueueGameFinishEvent(result);
    }
};

class ProcessGameFinishBoardEventSystem final : public BaseProcessBoardEventSystem {
public:
    explicit ProcessGameFinishBoardEventSystem(const VisualServices& services)
        : BaseProcessBoardEventSystem(services, BoardEventType::GameFinish) {}

private:
    static constexpr float ClosingAnimationSeconds = 2.5f;

    void ProcessBoardEvent(GameEntity) override {
        // The delay counts from the processing of the board event, not from the arrival of the
        // result. If the last moves take 4 seconds to play, "EndGame" is due about 6.5 seconds
        // after the result came.
        CreateDelayedEvent(Context(), EventNames::EndGame, {}, ClosingAnimationSeconds);
    }
};

} // namespace

GameSystems::GameSystems(const VisualServices& services) {
    Add<InitializeGameSystem>(services);
    Add<StartGameOnIncomingMessageSystem>(services);
    Add<QueueGameFinishBoardEventOnIncomingMessageSystem>(services);
    Add<ProcessGameFinishBoardEventSystem>(services);
}

} // namespace Game::Gameplay
