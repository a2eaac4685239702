#pragma once

#include <filesystem>
#include <optional>

#include "client/main/local_server_process.h"
#include "client/net/settings/client_settings.h"
#include "platform/net/reachability/route_reachability.h"
#include "platform/net/transport/curl_http_client.h"
#include "platform/net/transport/web_socket_client.h"

namespace Game {

/// The program's way to its game server: the one on the command line, or else the one in the profile's settings, or
/// else one of its own. It must outlive the engine.
class ServerAccess {
public:
    /// A server of its own starts up in the background, while the caller opens the window.
    ServerAccess(const std::filesystem::path& profileFolder, const std::optional<ServerAddresses>& namedServer);

    /// Waits for that server, then gives the engine the connection's modules.
    void ProvideTo(Engine& engine);

private:
    ClientSettings _settings;
    std::optional<LocalServerProcess> _localServer;
    Net::CurlHttpClient _http;
    Net::WebSocketClient _sockets;
    std::optional<Net::RouteReachability> _reachability;
};

} // namespace Game
