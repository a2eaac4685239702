#pragma once

#include <string>
#include <string_view>

#include "client/app/debug/data_debugger_view_controller.h"
#include "client/app/game_namespace.h"
#include "client/board_view/sync/sync_events.h"
#include "client/framework/view/base_mediator.h"
#include "client/match/driver/driver_events.h"
#include "client/match/turns/turn_events.h"
#include "client/net/socket/socket_events.h"
#include "shared/state/turn/turn_change_model.h"

namespace Game::Common {

/// The stored switch of the in-match data debugger.
inline constexpr std::string_view GamePlayDebuggerEnabledKey = "GamePlayDebuggerEnabled";

/// A time as the debugger prints it: two decimals, with commas between thousands.
std::string FormatSeconds(double seconds);

/// Shows, over the match, what the client holds beside what the server's last snapshot said. The debug panel switches
/// it on and off, and the switch is kept for the next match. It works only in a debug run.
class DataDebuggerMediator final : public BaseMediator {
public:
    bool IsWatching() const { return _isInitialized; }

private:
    void OnStart() override;
    void OnFrame() override;

    void Toggle();
    void Watch();
    void StopWatching();
    bool IsLocalPlayer(std::string_view playerId) const;
    std::string LocalUserId() const;

    void OnTurnTimerChanged(const Payload& event);
    void OnTurnDelayChanged(const Gameplay::TurnDelayChangedEvent& event);
    void OnTurnCurrentPlayerChanged(const Gameplay::TurnCurrentPlayerChangedEvent& event);
    void OnTurnPlayerScoreChanged(const Gameplay::TurnPlayerScoreChangedEvent& event);
    void OnTurnPlayerMoveCountChanged(const Gameplay::TurnPlayerMoveCountChangedEvent& event);
    void OnSnapshotReceived(const Network::SocketSnapshotReceivedEvent& event);
    void OnSyncScore(const Gameplay::ScoreSyncEvent& event);
    void OnSyncMoveCount(const Gameplay::MoveCountSyncEvent& event);
    void OnTurnSynced(const Gameplay::TurnSyncedEvent& event);
    void UpdateGamePlayDebugText();
    double Now() const;

    RECORD(DataDebuggerMediator, BaseMediator);

    float _gamePlayTime = 0;
    float _gamePlayDelay = 0;
    double _lastSnapShotTime = 0;
    int _playerScore = 0;
    int _rivalScore = 0;
    int _playerMoveCount = 2;
    int _rivalMoveCount = 2;
    int _currentRound = 0;
    ZQ::Tessaro::SharedSimulation::TurnChangeModel _turnChangeModel;
    Handle<DataDebuggerViewController> _dataDebuggerView;
    bool _isPlayerTurn = false;
    bool _isInitialized = false;
    double _startedAt = 0;
};

} // namespace Game::Common
