#pragma once

#include <memory>
#include <string_view>
#include <variant>

#include "platform/net/http/http_handler.h"
#include "platform/net/socket/socket.h"

namespace Platform::Net {

/// The server's logic for one accepted WebSocket. The network holds it until it has called `OnClosed`.
class ISocketReceiver {
public:
    virtual ~ISocketReceiver() = default;

    /// One whole message. An exception closes this socket.
    virtual void OnText(std::string_view text) = 0;
    /// Called once, whoever ended the connection, and never from inside a socket's `Send` or `Close`.
    virtual void OnClosed() = 0;
};

/// The reply that refuses an upgrade, or the receiver that accepts it.
using UpgradeAnswer = std::variant<HttpResponse, std::shared_ptr<ISocketReceiver>>;

class ISocketHandler {
public:
    virtual ~ISocketHandler() = default;

    /// The socket may be kept for any time. An exception is answered with status 500.
    virtual UpgradeAnswer Upgrade(const IncomingRequest& request, std::shared_ptr<ISocket> socket) = 0;
};

} // namespace Platform::Net
