/*
 * Maps each user to the newest connection that has finished its handshake, and sends that user's
 * messages there. The pointers own nothing, so a connection must be unplugged before it is
 * destroyed.
 */
#include "server/hub/switchboard.h"

#include "platform/net/hub/hub_protocol.h"
#include "server/hub/hub_connection.h"
#include "shared/state/hub/signalr_methods.h"
#include "shared/state/hub/socket_message_dto.h"

namespace LocalServer {

using namespace Shared;

void Switchboard::Plug(HubConnection& connection) {
    // The newcomer takes the entry before the older one is dismissed, so the older one's Unplug
    // returns false and the hub leaves the user's room and search alone.
    HubConnection* older = std::exchange(_newest[connection.UserId()], &connection);
    if (older) older->Dismiss("A newer connection has taken over.");
}

bool Switchboard::Unplug(const HubConnection& connection) {
    const auto newest = _newest.find(connection.UserId());
    if (newest == _newest.end() || newest->second != &connection) return false;
    _newest.erase(newest);
    return true;
}

void Switchboard::Send(Platform::Guid userId, const Simulation::HubMessage& message) {
    const auto newest = _newest.find(userId);
    if (newest == _newest.end()) return;
    const SocketMessageDto envelope{.Message = message.Payload, .ServerDateTime = _clock.UtcNow(), .Tag = message.Tag};
    newest->second->Send(Platform::Net::EncodeInvocation(SignalRMethods::SEND_GAME_MESSAGE, message.Tag, envelope));
}

const std::string& Switchboard::OriginOf(Platform::Guid userId) const {
    // Throws std::out_of_range for a user who is not connected.
    return _newest.at(userId)->Origin();
}

} // namespace LocalServer
