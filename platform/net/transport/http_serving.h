#pragma once

#include "platform/net/transport/accepted_connection.h"

namespace Platform::Net {

/// Answers the connection's requests, one after the other, until it ends or becomes a WebSocket.
void ServeHttp(AcceptedConnection connection);

} // namespace Platform::Net
