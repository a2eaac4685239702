#pragma once

#include <memory>

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"
#include "client/game_state/gameplay_namespace.h"
#include "platform/core/date_time.h"

namespace ZQ::Tessaro::SharedSimulation {
struct SimulationServices;
}

namespace Game::Gameplay {

struct VisualServices;

/// The driver of a match. It steps the rules and the board in every frame, and carries the messages between them, the
/// screen and the hub. The match ends with the driver's object.
class GameController final : public BaseMediator {
public:
    GameController();
    ~GameController() override;

    /// Builds the match that `IGameDefinitionService` describes, once its scenes are loaded. A single-player game
    /// starts at once; an online game tells the server that it is ready.
    void Initialize();
    bool IsInitialized() const { return _match != nullptr; }

    void StartGame();

    /// Tells the screen that the match is catching up and, online, asks the server for a snapshot.
    void Reconnect();
    /// Whether a snapshot was asked for in this match.
    bool HasSuspended() const { return _hasSuspended; }

    /// The insides of the match, for tests and tools. They throw before `Initialize`.
    const SimulationServices& Rules() const;
    const VisualServices& Board() const;

private:
    struct Match;

    void OnFrame() override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool isPaused) override;
    void OnDestroy() override;

    Match& GetMatch() const;
    bool IsSinglePlayerGame() const;
    void RequestSnapshotFromServer();
    void LeaveAfterLongAbsence();

    RECORD(GameController, BaseMediator);

    std::unique_ptr<Match> _match;
    DateTime _focusLostAt;
    bool _hasSuspended = false;
};

} // namespace Game::Gameplay
