/*
 * Keeps the last known state of the connection, so that `IsConnected` answers without a new check.
 * Reports go through `OnConnectionStatusChanged`, which others may call too.
 */
#pragma once

#include "client/framework/locator/base_service.h"
#include "client/net/connectivity/i_connection_checker_service.h"
#include "platform/engine/task/task.h"

namespace Game::Network {

/// Asks the engine's `Net::IReachability` once a second.
class ConnectionCheckerService final : public BaseService, public IConnectionCheckerService {
public:
    void OnConnectionStatusChanged(bool isConnected, NetworkReachability networkReachability) override;
    bool IsConnected() const override { return _isConnected; }

private:
    void Initialized() override;
    void CheckWhenDue();

    bool _isConnected = false;
    // Starts false like `_isConnected`, so that the first connection is not announced as a
    // recovery.
    bool _isConnectionLost = false;
    NetworkReachability _networkReachability = NetworkReachability::NotReachable;
    // In seconds of the real timeline; 0 makes the first check due at once.
    double _nextCheck = 0;
};

} // namespace Game::Network
