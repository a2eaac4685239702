#pragma once

#include "client/framework/locator/i_service.h"
#include "client/net/connectivity/connectivity_events.h"

namespace Game::Network {

/// Watches whether the server in use can be reached, and announces each change.
class IConnectionCheckerService : public IService {
public:
    /// Takes the result of one check.
    virtual void OnConnectionStatusChanged(bool isConnected, NetworkReachability networkReachability) = 0;

    /// What the last check found; false before the first, which comes a frame after the service is first asked for.
    virtual bool IsConnected() const = 0;
};

} // namespace Game::Network
