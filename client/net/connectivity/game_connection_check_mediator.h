#pragma once

#include <string_view>

#include "client/framework/view/base_mediator.h"
#include "client/net/connectivity/connectivity_events.h"
#include "platform/engine/task/task.h"

namespace Game::Network {

/// During a match, reports each change of the network. In an online match it answers one with a new hub connection and
/// a request for a snapshot. It also watches the hub itself: a server that goes away leaves the network as it was.
class GameConnectionCheckMediator final : public BaseMediator {
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }
    void OnFrame() override;

    void OnConnectionLost();
    void RaiseOutage();
    void EndOutage();
    void TryServerAgain();
    void OnConnectionSuccess(const NetworkConnectionChangedEvent& change);
    void OnReachabilityChanged(const NetworkConnectionChangedEvent& change);
    bool CallsForRefresh(const NetworkConnectionChangedEvent& change) const;

    Task Refresh();
    Task PingLoop();
    void Record(std::string_view eventName, std::string_view firstStage = {}, std::string_view secondStage = {}) const;

    bool _isOnline = false;
    bool _isReconnecting = false;
    /// The reconnect panel has been raised, and no snapshot has been asked for since.
    bool _isOutage = false;
    bool _wasHubReady = false;
    /// On the real timeline.
    double _nextServerTry = 0;
    Task _pingLoop;

    RECORD(GameConnectionCheckMediator, BaseMediator);
};

} // namespace Game::Network
