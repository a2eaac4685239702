#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/socket/socket_client.h"

namespace Testing {

/// A client's socket with everything it has received: "<opened>", the texts, then "<closed>" or "<failed>".
struct SocketLog {
    /// Receives what has arrived, and returns the whole log.
    const std::vector<std::string>& Poll();
    bool HasEnded();

    std::unique_ptr<Platform::Net::IClientSocket> Socket;
    std::vector<std::string> Events;
    std::string Error;
    std::optional<int> RefusalStatus;
    bool IsServerAbsent = false;
    bool IsClosed = false;
};

} // namespace Testing
