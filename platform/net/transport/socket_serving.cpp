/*
 * Turns an HTTP upgrade request into a WebSocket whose texts go to a receiver supplied by the
 * endpoint. The endpoint is asked before the handshake, and its refusal goes back to the caller as
 * an ordinary response. Once accepted, the socket owns its receiver, while the server's logic
 * refers to the socket only weakly.
 */
#include "platform/net/transport/socket_serving.h"

namespace Platform::Net {
namespace {

/// The socket as the server's logic holds it, which may be for longer than the listener lives.
class ServerEnd final : public ISocket {
public:
    explicit ServerEnd(std::weak_ptr<IWebSocket> socket) : _socket(std::move(socket)) {}

    void Send(std::string text) override {
        if (const auto socket = _socket.lock()) socket->Send(std::move(text));
    }

    void Close() override {
        if (const auto socket = _socket.lock()) socket->Close();
    }

private:
    // Weak, so that holding this object does not keep a connection alive. Calls made after the
    // socket is gone do nothing.
    std::weak_ptr<IWebSocket> _socket;
};

/// Passes a socket's events to its receiver. The socket owns it.
struct Delivery {
    void operator()(const SocketEvent& event) {
        if (const auto* message = std::get_if<SocketText>(&event)) {
            if (!MessageLimiter.TrySpend(1, SteadyNow())) return Socket.Drop("The peer sends too many messages.");
            // Close still sends what is queued, whereas the Drop above cuts the connection at
            // once.
            if (!Connection.Served.Guard([&] { Receiver->OnText(message->Text); })) Socket.Close();
        } else if (std::holds_alternative<SocketClosed>(event)) {
            Connection.Served.Guard([&] { Receiver->OnClosed(); });
        }
    }

    AcceptedConnection Connection;
    IWebSocket& Socket;
    std::shared_ptr<ISocketReceiver> Receiver;
    RateLimiter MessageLimiter;
};

} // namespace

std::optional<HttpResponse> ServeSocket(const AcceptedConnection& connection, const IncomingRequest& request,
                                        const BeastRequest& upgrade) {
    const auto& limits = connection.Limits;
    const auto socket = MakeWebSocket(connection.Transport, {.MaxMessageSize = limits.MaxMessageSize,
                                                             .MaxUnsentBytes = limits.MaxUnsentBytes,
                                                             .IdleTimeout = limits.IdleTimeout});
    const auto serverEnd = std::make_shared<ServerEnd>(socket);
    // The endpoint may already send through its end here. The text waits in the socket's queue
    // until the handshake is done.
    auto answer = connection.Served.Upgrade(request, serverEnd);
    if (auto* refusal = std::get_if<HttpResponse>(&answer)) return std::move(*refusal);

    // Captures the weak end, because the socket holds the place through its delivery, and a strong
    // pointer back would close a circle.
    connection.Place->OnStop = [serverEnd] { serverEnd->Close(); };
    connection.Transport->LimitReading(limits.SocketBytes);
    socket->Accept(upgrade, Delivery{connection, *socket, std::get<std::shared_ptr<ISocketReceiver>>(std::move(answer)),
                                     RateLimiter(limits.Messages)});
    return std::nullopt;
}

} // namespace Platform::Net
