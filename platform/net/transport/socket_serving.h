#pragma once

#include <optional>

#include "platform/net/transport/accepted_connection.h"
#include "platform/net/transport/web_socket.h"

namespace Platform::Net {

/// Offers an upgrade to the endpoint. Returns its refusal, or else takes the connection over.
std::optional<HttpResponse> ServeSocket(const AcceptedConnection& connection, const IncomingRequest& request,
                                        const BeastRequest& upgrade);

} // namespace Platform::Net
