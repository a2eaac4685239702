#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "platform/net/socket/socket_client.h"
#include "platform/net/transport/stream.h"

namespace Platform::Net {

using BeastRequest = boost::beast::http::request<boost::beast::http::string_body>;

struct WebSocketLimits {
    std::size_t MaxMessageSize;
    std::size_t MaxUnsentBytes;
    /// For each whole message.
    std::optional<TimeSpan> IdleTimeout;
};

/// Either end of a real WebSocket. Once started by `Accept` or `Connect`, it keeps itself alive until it has reported
/// `SocketClosed`. Events come only from the event loop.
class IWebSocket : public ISocket {
public:
    using OnEvent = std::function<void(SocketEvent)>;

    virtual void Accept(const BeastRequest& upgrade, OnEvent onEvent) = 0;
    virtual void Connect(const Url& url, std::shared_ptr<TlsContext> tls, OnEvent onEvent) = 0;
    /// Ends the connection at once, losing what is queued.
    virtual void Drop(std::string error) = 0;
};

std::shared_ptr<IWebSocket> MakeWebSocket(std::shared_ptr<Stream> stream, const WebSocketLimits& limits);

} // namespace Platform::Net
