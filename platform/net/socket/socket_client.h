#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/net/socket/socket.h"

namespace Platform::Net {

struct SocketOpened {};

struct SocketText {
    std::string Text;
};

/// The last event of every socket, also of one that never opened.
struct SocketClosed {
    static SocketClosed Refused(int status) {
        constexpr int BadGateway = 502;
        constexpr int GatewayTimeout = 504;
        return {"The server refused the connection with status " + std::to_string(status) + ".", status,
                status >= BadGateway && status <= GatewayTimeout};
    }
    static SocketClosed NobodyListens() { return {"No server listens at the address.", std::nullopt, true}; }

    /// None after an orderly close. It never quotes the address.
    std::optional<std::string> Error;
    /// The HTTP status with which the server refused to open the connection.
    std::optional<int> RefusalStatus;
    /// The server's host answered that no server is there: nothing listens at the address, or a gateway has found no
    /// server behind it (502, 503, 504). A line that is down or silent never says so.
    bool IsServerAbsent = false;
};

using SocketEvent = std::variant<SocketOpened, SocketText, SocketClosed>;

/// The connecting end of a WebSocket. It has no time-outs of its own. Destroying it drops the connection.
class IClientSocket : public ISocket {
public:
    /// Moves the connection on and takes its next event, if there is one. Call it every frame until there is none.
    virtual std::optional<SocketEvent> Receive() = 0;
};

/// Opens WebSockets for one thread, and never blocks it.
class ISocketClient {
public:
    virtual ~ISocketClient() = default;

    /// Takes http and https for ws and wss. Every failure, a malformed address too, arrives as `SocketClosed`.
    virtual std::unique_ptr<IClientSocket> Connect(std::string_view url) = 0;
};

} // namespace Platform::Net
