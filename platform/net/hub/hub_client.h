#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/net/hub/hub_protocol.h"
#include "platform/net/hub/hub_record_buffer.h"
#include "platform/net/hub/hub_state.h"
#include "platform/net/socket/socket_client.h"

namespace Platform::Net {

struct HubOptions {
    TimeSpan PingInterval = std::chrono::seconds(1);
    /// For each attempt, up to the end of the handshake.
    TimeSpan ConnectTimeout = std::chrono::seconds(10);
    /// The connection counts as lost when nothing arrives for this long.
    TimeSpan PingTimeout = std::chrono::seconds(30);
    /// How long `Close` waits for the server to agree.
    TimeSpan CloseTimeout = std::chrono::seconds(1);
    /// The wait before each attempt to regain a lost connection. A first connection that fails is not tried again.
    std::vector<TimeSpan> ReconnectDelays{std::chrono::seconds(0), std::chrono::seconds(2), std::chrono::seconds(10),
                                          std::chrono::seconds(30)};
    std::size_t MaxRecordSize = 1 << 20;
};

/// Any of these may be left out.
struct HubCallbacks {
    /// For the first connection only.
    std::function<void()> OnConnected;
    std::function<void()> OnReconnecting;
    std::function<void()> OnReconnected;
    /// The last callback, whatever ended the hub: `Close`, the server, or a connection that could not be made.
    std::function<void()> OnClosed;
    /// A connection or an attempt ended with an error.
    std::function<void()> OnClosedWithError;
    /// The server refused the credentials that the address carries, with status 401. The hub closes, since the same
    /// address would be refused again.
    std::function<void()> OnUnauthorized;
    /// Why a connection ended, a message was ignored or a method's handler threw. It never quotes the address.
    std::function<void(const std::string& error)> OnError;
};

/// A SignalR connection over WebSocket, without negotiation.
///
/// Callbacks and handlers run only inside `Poll`. They may call anything on the client, and may destroy it.
class HubClient {
public:
    using Handler = std::function<void(const HubInvocation&)>;

    HubClient(ISocketClient& sockets, const IClock& clock, std::string url, HubCallbacks callbacks = {},
              HubOptions options = {});
    HubClient(const HubClient&) = delete;
    HubClient& operator=(const HubClient&) = delete;

    HubState State() const { return _state; }
    /// Whether the last connection or attempt ended because no server was at the address (`SocketClosed`), rather
    /// than on the way to it. False while connected.
    bool IsServerAbsent() const { return _isServerAbsent; }

    /// Handles the server's calls of a method, whose name ignores ASCII case. Calls of other methods are ignored.
    void On(std::string_view target, Handler handler);

    /// Begins to connect. A client connects once: a second call throws `std::logic_error`.
    void Connect();
    /// Begins to close, after what was invoked before. No handler runs any more. Calling it again does nothing.
    void Close();

    /// Calls a method of the server. While the first connection is being made, the call waits for the handshake;
    /// at any other time without a connection it is dropped.
    template <class... Arguments>
    void Invoke(std::string_view target, const Arguments&... arguments) {
        Send(EncodeInvocation(target, arguments...));
    }

    /// Receives, keeps the connection alive and calls back. Call it every frame.
    void Poll();

private:
    /// One connection, or one attempt at it.
    struct Link {
        std::unique_ptr<IClientSocket> Socket;
        HubRecordBuffer Records;
    };

    void Send(std::string record);
    void Open();

    /// Each of these is false when there was nothing to do.
    bool Step();
    bool ReceiveRecord();
    bool ReceiveEvent();
    bool KeepTime();

    void CompleteHandshake(std::string_view record);
    void Dispatch(std::string_view record);
    void Invoked(HubInvocation invocation);
    void Lose(const std::optional<std::string>& error, bool mayReconnect = true);
    void Finish();

    void Notify(const std::function<void()>& callback);
    void Report(std::string error);
    void SetDeadline(TimeSpan fromNow);

    ISocketClient& _sockets;
    const IClock& _clock;
    std::string _url;
    HubCallbacks _callbacks;
    HubOptions _options;
    std::map<std::string, Handler> _handlers;

    HubState _state = HubState::Initial;
    std::optional<Link> _link;
    std::vector<std::string> _waitingRecords;
    std::size_t _reconnectAttempts = 0;
    bool _isServerAbsent = false;
    /// When the link is given up or, without one, when the next attempt begins.
    TimeSpan _deadline{};
    TimeSpan _nextPing{};

    /// Owner's code runs from here, between steps, so that it always finds the client in a settled state.
    std::deque<std::function<void()>> _notifications;
    /// Tells `Poll` that a callback has destroyed the client.
    std::shared_ptr<const bool> _life = std::make_shared<const bool>();
};

} // namespace Platform::Net
