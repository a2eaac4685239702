/*
 * Runs a hub connection as a state machine that moves one step at a time. Each step takes a
 * buffered record, else a socket event, else looks at the clock, and a single deadline serves
 * connecting, silence, closing and the wait before a new attempt. Steps don't call the owner's
 * code: they queue it, and `Poll` empties the queue before the next step. Failures meet in `Lose`,
 * which either schedules another attempt or goes on to `Finish`, the one place that enters
 * `Closed`.
 */
#include "platform/net/hub/hub_client.h"

#include <utility>

#include "platform/net/http/http_response.h"

namespace Platform::Net {
namespace {

/// A server that never stops sending must not stop the frame loop.
constexpr int MaxStepsPerPoll = 1000;

} // namespace

HubClient::HubClient(ISocketClient& sockets, const IClock& clock, std::string url, HubCallbacks callbacks,
                     HubOptions options)
    : _sockets(sockets),
      _clock(clock),
      _url(std::move(url)),
      _callbacks(std::move(callbacks)),
      _options(std::move(options)) {}

void HubClient::On(std::string_view target, Handler handler) {
    _handlers.insert_or_assign(ToLowerAscii(target), std::move(handler));
}

void HubClient::Connect() {
    if (_state != HubState::Initial) throw std::logic_error("A hub client connects only once.");
    _state = HubState::Negotiating;
    Open();
}

void HubClient::Close() {
    if (_state == HubState::CloseInitiated || _state == HubState::Closed) return;
    if (_state == HubState::Connected) {
        _link.value().Socket->Close();
        SetDeadline(_options.CloseTimeout);
    } else {
        _link.reset();
        // The deadline is now, so the next `Poll` finishes the closing through `KeepTime`, and
        // `OnClosed` is not called from inside `Close`.
        SetDeadline({});
    }
    _state = HubState::CloseInitiated;
}

void HubClient::Poll() {
    // A callback may destroy the client, so after each one this local pointer is asked before any
    // member is touched. The callback is moved out of the queue first, since the queue would die
    // with the client.
    const std::weak_ptr life = _life;
    int steps = 0;
    do {
        while (!_notifications.empty()) {
            const auto notification = std::move(_notifications.front());
            _notifications.pop_front();
            notification();
            if (life.expired()) return;
        }
    } while (++steps <= MaxStepsPerPoll && Step());
}

void HubClient::Send(std::string record) {
    if (_state == HubState::Connected)
        _link.value().Socket->Send(std::move(record));
    else if (_state == HubState::Negotiating)
        _waitingRecords.push_back(std::move(record));
}

void HubClient::Open() {
    // A new link brings an empty record buffer, so half a record from a lost connection cannot run
    // into the first one of the next.
    _link = Link{_sockets.Connect(_url), HubRecordBuffer(_options.MaxRecordSize)};
    _link->Socket->Send(EncodeHandshakeRequest());
    SetDeadline(_options.ConnectTimeout);
}

// What has arrived counts before the time does: a long pause of the frame loop is not the server's silence.
bool HubClient::Step() {
    if (_state == HubState::Initial || _state == HubState::Closed) return false;
    return (_link && (ReceiveRecord() || ReceiveEvent())) || KeepTime();
}

bool HubClient::ReceiveRecord() {
    if (_state == HubState::CloseInitiated) return false;
    try {
        const auto record = _link.value().Records.Take();
        if (!record) return false;
        // `Dispatch` catches the errors of single messages itself. What reaches the catch below is
        // a record that is too long or a malformed handshake, and either costs the connection.
        _state == HubState::Connected ? Dispatch(*record) : CompleteHandshake(*record);
    } catch (const JsonError& error) {
        Lose(fmt::format("The hub does not follow the protocol: {}", error.what()));
    }
    return true;
}

bool HubClient::ReceiveEvent() {
    const auto event = _link.value().Socket->Receive();
    if (!event) return false;
    if (const auto* message = std::get_if<SocketText>(&*event)) {
        _link->Records.Append(message->Text);
        // Before the handshake is done the deadline stays as `Open` set it, so a server that sends
        // text without completing the handshake still times out.
        if (_state == HubState::Connected) SetDeadline(_options.PingTimeout);
    } else if (const auto* closed = std::get_if<SocketClosed>(&*event)) {
        _isServerAbsent = closed->IsServerAbsent;
        const bool isUnauthorized = closed->RefusalStatus == HttpStatus::Unauthorized;
        if (isUnauthorized && _state != HubState::CloseInitiated) Notify(_callbacks.OnUnauthorized);
        _state == HubState::CloseInitiated
            ? Finish()
            : Lose(closed->Error.value_or("The hub closed the connection."), !isUnauthorized);
    }
    return true;
}

bool HubClient::KeepTime() {
    const auto now = _clock.Elapsed();
    if (now < _deadline) {
        if (_state == HubState::Connected && now >= _nextPing) {
            // Counted from now and not from the missed time: after a pause of five seconds one
            // ping goes out, not five.
            _nextPing = now + _options.PingInterval;
            Send(Encode(HubPing{}));
        }
        return false;
    }

    if (_state == HubState::CloseInitiated) {
        Finish();
    } else if (!_link) {
        Open();
    } else {
        _isServerAbsent = false;
        Lose(_state == HubState::Connected ? "The hub has fallen silent." : "Connecting to the hub timed out.");
    }
    return true;
}

void HubClient::CompleteHandshake(std::string_view record) {
    if (const auto error = HandshakeResponseError(record)) return Lose("The hub refused the handshake: " + *error);

    // This must come before the state changes, because the state tells a first connection from a
    // regained one.
    Notify(_state == HubState::Reconnecting ? _callbacks.OnReconnected : _callbacks.OnConnected);
    _state = HubState::Connected;
    _isServerAbsent = false;
    _reconnectAttempts = 0;
    _nextPing = _clock.Elapsed() + _options.PingInterval;
    SetDeadline(_options.PingTimeout);
    // `Send` would queue the records again if the state were not `Connected` yet. They go out
    // ahead of anything that `OnConnected` invokes, since that callback runs after this step.
    for (auto& waiting : std::exchange(_waitingRecords, {})) Send(std::move(waiting));
}

void HubClient::Dispatch(std::string_view record) {
    try {
        auto message = DecodeHubMessage(record);
        if (auto* invocation = std::get_if<HubInvocation>(&message)) Invoked(std::move(*invocation));
        if (const auto* close = std::get_if<HubClose>(&message)) Lose(close->Error, close->AllowsReconnect);
    } catch (const JsonError& error) {
        Report(fmt::format("A hub message was ignored: {}", error.what()));
    }
}

void HubClient::Invoked(HubInvocation invocation) {
    const auto found = _handlers.find(ToLowerAscii(invocation.Target));
    if (found == _handlers.end()) return;

    // The handler is copied into the notification, so it may replace itself through `On` while it
    // runs.
    _notifications.push_back(
        [this, life = std::weak_ptr(_life), handler = found->second, call = std::move(invocation)] {
            try {
                handler(call);
            } catch (const std::exception& error) {
                // If the handler destroyed the client before it threw, `Report` would use a dead
                // object, so the exception goes on to the caller of `Poll`.
                if (life.expired()) throw;
                Report(fmt::format("The hub's call of {} failed: {}", call.Target, error.what()));
            }
        });
}

void HubClient::Lose(const std::optional<std::string>& error, bool mayReconnect) {
    _link.reset();
    if (error) {
        Report(*error);
        Notify(_callbacks.OnClosedWithError);
    }

    // With the default delays, a lost connection is tried again after 0, 2, 10 and 30 seconds,
    // each counted from the failure before. When the fourth attempt fails, the count is 4 of 4 and
    // the hub closes. A completed handshake sets the count back to 0.
    const bool hasAttemptsLeft = _reconnectAttempts < _options.ReconnectDelays.size();
    if (!mayReconnect || !hasAttemptsLeft || _state == HubState::Negotiating) return Finish();

    // Later failed attempts find the state at `Reconnecting`, so the owner hears of this once for
    // each lost connection.
    if (_state == HubState::Connected) Notify(_callbacks.OnReconnecting);
    _state = HubState::Reconnecting;
    SetDeadline(_options.ReconnectDelays[_reconnectAttempts++]);
}

void HubClient::Finish() {
    _link.reset();
    _state = HubState::Closed;
    Notify(_callbacks.OnClosed);
}

void HubClient::Notify(const std::function<void()>& callback) {
    if (callback) _notifications.push_back(callback);
}

void HubClient::Report(std::string error) {
    if (_callbacks.OnError) Notify([onError = _callbacks.OnError, error = std::move(error)] { onError(error); });
}

void HubClient::SetDeadline(TimeSpan fromNow) {
    _deadline = _clock.Elapsed() + fromNow;
}

} // namespace Platform::Net
