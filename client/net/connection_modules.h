#pragma once

#include "client/net/settings/client_settings.h"
#include "platform/net/http/http_client.h"
#include "platform/net/reachability/reachability.h"
#include "platform/net/socket/socket_client.h"

namespace Game::Network {

/// A client's ways to the outside: real ones in the game, ones in memory in a test. They must outlive the engine.
struct Transports {
    Net::IHttpClient& Http;
    Net::ISocketClient& Sockets;
    Net::IReachability& Reachability;
};

/// Gives an engine the modules that the connection's services ask for, and has it poll the HTTP client.
void ProvideConnectionModules(Engine& engine, const ClientSettings& settings, Transports transports);

} // namespace Game::Network
