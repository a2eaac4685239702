/*
 * Runs one peer's SignalR session over a socket: text is cut into whole records, the first is
 * taken as the handshake, and later ones are decoded and their calls passed to the hub. The state
 * moves from Greeting to Open to Closed. Time-outs and keep-alives are handled only inside Tick,
 * so it must be called regularly.
 */
#include "server/hub/hub_connection.h"

#include "platform/net/hub/hub_protocol.h"

namespace LocalServer {
namespace {

using namespace Platform::Net;
using namespace std::chrono_literals;

/// Several times the longest record of the game's client. It also bounds what a chat message costs the rival.
constexpr std::size_t MaxRecordSize = 4 << 10;
/// The burst has room for the pings that pile up behind a stalled line.
constexpr Rate RecordRate{.PerSecond = 20, .Burst = 200};

// Runs from construction until the first whole record, which sets the deadline anew with
// SilenceTimeout.
constexpr auto HandshakeTimeout = 15s;
/// Twice the time between a standard client's pings.
constexpr auto SilenceTimeout = 30s;
constexpr auto KeepAliveInterval = 5s;

} // namespace

HubConnection::HubConnection(IHub& hub, const Platform::IClock& clock, std::shared_ptr<ISocket> socket, Caller caller)
    : _hub(hub),
      _clock(clock),
      _socket(std::move(socket)),
      _caller(std::move(caller)),
      _records(MaxRecordSize),
      _recordRate(RecordRate),
      _deadline(clock.Elapsed() + HandshakeTimeout) {}

void HubConnection::Send(std::string record) {
    _socket->Send(std::move(record));
    // Whatever is sent shows the peer that the server is alive, so a ping falls due only after 5 s
    // without a record.
    _nextKeepAlive = _clock.Elapsed() + KeepAliveInterval;
}

void HubConnection::Dismiss(std::string reason) {
    End(std::move(reason), false);
}

void HubConnection::Release(std::string reason) {
    End(std::move(reason), true);
}

void HubConnection::Tick() {
    const Platform::TimeSpan now = _clock.Elapsed();
    // End leaves the state Closed, so the next line sends no ping after the farewell.
    if (now >= _deadline) End("Nothing came for too long.", true);
    if (_state == State::Open && now >= _nextKeepAlive) Send(Encode(HubPing{}));
}

void HubConnection::OnText(std::string_view text) {
    _records.Append(text);
    try {
        // Taking a record may close the connection; the records queued behind it are then left
        // unread.
        while (_state != State::Closed) {
            const auto record = _records.Take();
            if (!record) return;
            Take(*record);
        }
    } catch (const Platform::JsonError&) {
        Dismiss("The message cannot be read.");
    }
}

void HubConnection::OnClosed() {
    _state = State::Closed;
    // The hub gives up its shared pointer during this call, which may have been the last, so no
    // member may be touched afterwards.
    _hub.OnDisconnected(*this);
}

void HubConnection::Take(std::string_view record) {
    if (!_recordRate.TrySpend(1, _clock.Elapsed())) return Dismiss("Too many messages.");
    _deadline = _clock.Elapsed() + SilenceTimeout;
    if (_state == State::Greeting) return ShakeHands(record);

    const HubMessage message = DecodeHubMessage(record);
    if (const auto* invocation = std::get_if<HubInvocation>(&message)) {
        Invoke(*invocation);
    } else if (const auto* stream = std::get_if<HubStreamInvocation>(&message)) {
        Send(Encode(HubCompletion{stream->Id, "No method gives a stream."}));
    } else if (std::holds_alternative<HubClose>(message)) {
        Close();
    }
}

void HubConnection::ShakeHands(std::string_view record) {
    if (auto error = HandshakeRequestError(record)) return Dismiss(std::move(*error));
    // A client expects this answer before anything else, and OnConnected may already lead to game
    // messages.
    Send(EncodeHandshakeResponse());
    _state = State::Open;
    _hub.OnConnected(*this);
}

void HubConnection::Invoke(const HubInvocation& invocation) {
    std::optional<std::string> error;
    if (!_hub.Invoke(*this, invocation)) error = "There is no such method.";
    if (invocation.Id) Send(Encode(HubCompletion{*invocation.Id, error}));
}

void HubConnection::End(std::string reason, bool mayReconnect) {
    if (_state == State::Closed) return;
    // A peer that is still greeting can read only a handshake response, which does not carry
    // mayReconnect.
    Send(_state == State::Greeting ? EncodeHandshakeResponse(reason) : Encode(HubClose{reason, mayReconnect}));
    Close();
}

void HubConnection::Close() {
    _state = State::Closed;
    _socket->Close();
}

} // namespace LocalServer
