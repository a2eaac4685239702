#pragma once

#include <string_view>

#include "client/framework/event/payload.h"
#include "client/net/socket/socket_events.h"

namespace Game::Network {

/// The named event that the hub's messages with one tag become.
struct SocketEventModel {
    GameMessageTag Tag;
    std::string_view EventName;
    Payload (*EventType)(SocketMessageDto message);
};

/// Null for a tag that the client ignores.
const SocketEventModel* FindSocketEvent(GameMessageTag tag);

} // namespace Game::Network
