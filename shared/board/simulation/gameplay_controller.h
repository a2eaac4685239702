#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "shared/board/simulation/gameplay_controller_interface.h"
#include "shared/board/simulation/simulation_services.h"

namespace ZQ::Tessaro::SharedSimulation {

class ModeSystems;

/// One match of the game. Its host ticks it, and talks to it through two queues of messages.
///
/// When a system throws, the controller logs the error, queues GameFinished with ServerError, and throws it on.
class GameplayController final : public IGameplayController {
public:
    /// The models are copied; the logger, the services and the queues must outlive the controller. Only the authority
    /// of a tutorial needs `tutorialService`. Throws for a game that cannot be played.
    GameplayController(const GameDefinitionModel& gameDefinition, IServerLogger& logger,
                       const PlayersData& playerDataStore, IRandomService& randomService,
                       const DelayDefinitions& delayDefinitions, ITutorialService* tutorialService,
                       IGameplayMessageQueue& incoming, IGameplayMessageQueue& outgoing, bool isServer,
                       std::optional<AutoSnapshotConfig> snapshotConfig = std::nullopt);

    // The systems hold on to the controller, so it stays where it is.
    GameplayController(const GameplayController&) = delete;
    GameplayController& operator=(const GameplayController&) = delete;
    ~GameplayController() override;

    float CurrentTime() const override { return _currentTime; }
    float DeltaTime() const override { return _deltaTime; }

    const std::function<void()>& OnFlagFinishedLoopDelegate() const override { return _onFinishedLoop; }
    void SetOnFlagFinishedLoopDelegate(std::function<void()> callback) override;

    void Initialize() override;
    void Execute(float deltaTime) override;
    void TearDown() override;

    /// The inside of the match, for tests and tools. A host has no business there.
    const SimulationServices& Services() const { return _services; }

private:
    struct MatchState;

    /// To be called while the exception is being handled.
    void ReportFailure(std::string_view heading);

    float _currentTime = 0;
    float _deltaTime = 0;
    std::function<void()> _onFinishedLoop;

    // In this order, so that the systems end before what they refer to.
    std::unique_ptr<MatchState> _state;
    SimulationServices _services;
    std::unique_ptr<ModeSystems> _systems;
};

} // namespace ZQ::Tessaro::SharedSimulation
