#pragma once

#include <string>
#include <unordered_map>

#include "platform/core/clock.h"
#include "platform/core/guid.h"
#include "server/shared_namespace.h"
#include "shared/flow/relay/hub_message.h"

namespace LocalServer {

class HubConnection;

/// Reaches each user on that user's newest connection.
class Switchboard {
public:
    explicit Switchboard(const Platform::IClock& clock) : _clock(clock) {}

    /// Dismisses the user's older connection.
    void Plug(HubConnection& connection);
    /// False, changing nothing, unless it was the user's newest.
    bool Unplug(const HubConnection& connection);

    bool IsConnected(Platform::Guid userId) const { return _newest.contains(userId); }
    /// To a user who is not connected, nothing is sent.
    void Send(Platform::Guid userId, const Simulation::HubMessage& message);
    /// The base URL under which a connected user reaches the hub.
    const std::string& OriginOf(Platform::Guid userId) const;

private:
    const Platform::IClock& _clock;
    std::unordered_map<Platform::Guid, HubConnection*> _newest;
};

} // namespace LocalServer
