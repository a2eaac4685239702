#pragma once

#include "client/app/game_namespace.h"
#include "platform/net/reachability/reachability.h"

namespace Game::Network {

using Net::NetworkReachability;

/// Travels with "NetworkConnectionLost", "NetworkConnectionSuccess" and "NetworkReachabilityChanged".
struct NetworkConnectionChangedEvent {
    bool IsConnected = false;
    Net::NetworkReachability NetworkReachability{};
};

} // namespace Game::Network
