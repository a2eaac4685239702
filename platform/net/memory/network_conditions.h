#pragma once

#include <functional>
#include <string>

#include "platform/net/http/http_client.h"

namespace Platform::Net {

/// How a `MemoryNetwork` behaves. Any of it may be changed at any time.
struct NetworkConditions {
    /// Whether what was sent this long ago has got through.
    bool HasArrived(TimeSpan sinceSending) const { return !IsStalled && sinceSending >= Delay; }

    /// Requests and new sockets fail at once, and open sockets are dropped.
    bool IsCut = false;
    /// Nothing arrives and nobody is told, so that time-outs run. What was held up arrives afterwards.
    bool IsStalled = false;
    /// The time that each direction takes.
    TimeSpan Delay{};
    /// What the server is told of this client.
    bool IsLoopback = true;
    /// The client's address when it is not on loopback.
    std::string Address = "192.0.2.1";

    /// Sees every request that was answered, and may change the result: its status, its body, or to a failure.
    std::function<void(const HttpRequest& request, HttpResult& result)> AlterResult;
    /// Each sees every socket message of its direction and may change it. An emptied message is lost.
    std::function<void(std::string& text)> AlterTextToServer;
    std::function<void(std::string& text)> AlterTextToClient;
};

} // namespace Platform::Net
