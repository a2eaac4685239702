#pragma once

#include <cstddef>

#include "platform/core/date_time.h"
#include "platform/net/endpoint/rate_limiter.h"

namespace Platform::Net {

/// What a peer may do. One that goes beyond a limit loses that connection.
struct ListenerLimits {
    std::size_t MaxConnections = 8192;
    /// Loopback is exempt.
    std::size_t MaxConnectionsPerAddress = 256;

    std::size_t MaxHeaderSize = 8 << 10;
    std::size_t MaxBodySize = 1 << 20;
    Rate Requests{.PerSecond = 500, .Burst = 5000};
    /// The bodies of all requests. Large ones can keep the server busy without ever being many.
    Rate BodyBytes{.PerSecond = 64 << 10, .Burst = 2 << 20};
    /// For the TLS handshake, for a request from its first byte, and for taking a reply.
    TimeSpan TransferTimeout = std::chrono::seconds(10);
    /// For taking what is still queued and agreeing to close.
    TimeSpan CloseTimeout = std::chrono::seconds(2);
    /// For the wait between two requests, and for the next whole message of a socket.
    TimeSpan IdleTimeout = std::chrono::seconds(60);

    std::size_t MaxMessageSize = 64 << 10;
    Rate Messages{.PerSecond = 100, .Burst = 500};
    /// Everything that arrives on a socket, control frames included.
    Rate SocketBytes{.PerSecond = 64 << 10, .Burst = 256 << 10};
    /// What may wait for a peer that does not read.
    std::size_t MaxUnsentBytes = 1 << 20;
};

} // namespace Platform::Net
