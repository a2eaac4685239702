#pragma once

#include <memory>
#include <unordered_map>

#include "server/hub/hub_connection.h"
#include "server/hub/switchboard.h"
#include "server/matchmaking/matchmaker.h"
#include "server/rooms/rooms.h"

namespace LocalServer {

class Server;

/// Lets logged-in users connect, and takes their calls to the matchmaker or to their room.
class Hub final : public Platform::Net::ISocketHandler, private IHub {
public:
    explicit Hub(Server& server);

    Platform::Net::UpgradeAnswer Upgrade(const Platform::Net::IncomingRequest& request,
                                         std::shared_ptr<Platform::Net::ISocket> socket) override;
    void Tick();
    /// See `Server::Return`.
    void Return(Platform::Guid userId);
    /// See `Rooms::Stop`.
    void Stop() { _rooms.Stop(); }

private:
    void OnConnected(HubConnection& connection) override;
    bool Invoke(HubConnection& connection, const Platform::Net::HubInvocation& invocation) override;
    void OnDisconnected(HubConnection& connection) override;

    bool MayConnect(Platform::Guid userId);
    void CloseRetired();

    Server& _server;
    /// By user, so that a retirement looks at the connections of its own account only.
    std::unordered_multimap<Platform::Guid, std::shared_ptr<HubConnection>> _connections;
    std::unordered_map<Platform::Guid, Platform::Net::RateLimiter> _connectionRates;
    Switchboard _switchboard;
    Rooms _rooms;
    Matchmaker _matchmaker;
};

} // namespace LocalServer
