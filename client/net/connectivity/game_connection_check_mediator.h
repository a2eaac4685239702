#pragma once

#include <string_view>

#include "client/framework/view/base_mediator.h"
#include "client/net/connectivity/connectivity_events.h"
#include "platform/engine/task/task.h"

namespace Game::Network {

/// During a match, reports each change of the network. In an online match it answers one with a new hub connection and
/// a request for a snapshot.
class GameConnectionCheckMediator final : public BaseMediator {
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }

    void OnConnectionLost();
    void OnConnectionSuccess(const NetworkConnectionChangedEvent& change);
    void OnReachabilityChanged(const NetworkConnectionChangedEvent& change);
    bool CallsForRefresh(const NetworkConnectionChangedEvent& change) const;

    Task Refresh();
    Task PingLoop();
    void Record(std::string_view eventName, std::string_view firstStage = {}, std::string_view secondStage = {}) const;

    bool _isOnline = false;
    bool _isReconnecting = false;
    Task _pingLoop;

    RECORD(GameConnectionCheckMediator, BaseMediator);
};

} // namespace Game::Network
