#pragma once

#include <string>

namespace Platform::Net {

/// One end of a WebSocket. No call blocks or calls back, and on a closed socket none does anything.
class ISocket {
public:
    virtual ~ISocket() = default;

    /// Queues one message, which must be UTF-8. Before the socket is open, it waits.
    virtual void Send(std::string text) = 0;
    /// Sends what is queued, then closes. No more text is received.
    virtual void Close() = 0;
};

} // namespace Platform::Net
