#pragma once

#include <memory>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/guid.h"
#include "platform/net/endpoint/rate_limiter.h"
#include "platform/net/hub/hub_record_buffer.h"
#include "platform/net/socket/socket_handler.h"

namespace Platform::Net {
struct HubInvocation;
}

namespace LocalServer {

class HubConnection;

/// What a connection tells the hub.
class IHub {
public:
    virtual ~IHub() = default;

    /// The handshake is done.
    virtual void OnConnected(HubConnection& connection) = 0;
    /// False when there is no such method. A `JsonError` costs the caller the connection.
    virtual bool Invoke(HubConnection& connection, const Platform::Net::HubInvocation& invocation) = 0;
    /// The socket has closed, with or without a handshake.
    virtual void OnDisconnected(HubConnection& connection) = 0;
};

/// The server's side of the SignalR protocol on one socket. It closes on a peer that is unreadable, too talkative or
/// silent.
class HubConnection final : public Platform::Net::ISocketReceiver {
public:
    struct Caller {
        Platform::Guid UserId;
        /// The base URL under which this caller reaches the hub.
        std::string Origin;
        /// The one that admitted the caller: the connection lasts no longer than the token.
        std::string Token;
    };

    HubConnection(IHub& hub, const Platform::IClock& clock, std::shared_ptr<Platform::Net::ISocket> socket,
                  Caller caller);

    Platform::Guid UserId() const { return _caller.UserId; }
    const std::string& Origin() const { return _caller.Origin; }
    const std::string& Token() const { return _caller.Token; }

    void Send(std::string record);
    /// Tells the peer why, and not to come back.
    void Dismiss(std::string reason);
    /// Tells the peer why, and that it may come back: with another token, it is welcome.
    void Release(std::string reason);
    /// Sends keep-alives and watches the time-outs.
    void Tick();

    void OnText(std::string_view text) override;
    void OnClosed() override;

private:
    enum class State { Greeting, Open, Closed };

    void Take(std::string_view record);
    void ShakeHands(std::string_view record);
    void Invoke(const Platform::Net::HubInvocation& invocation);
    void End(std::string reason, bool mayReconnect);
    void Close();

    IHub& _hub;
    const Platform::IClock& _clock;
    std::shared_ptr<Platform::Net::ISocket> _socket;
    Caller _caller;

    State _state = State::Greeting;
    Platform::Net::HubRecordBuffer _records;
    Platform::Net::RateLimiter _recordRate;
    /// When the next whole record must have come.
    Platform::TimeSpan _deadline;
    Platform::TimeSpan _nextKeepAlive{};
};

} // namespace LocalServer
