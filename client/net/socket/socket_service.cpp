/*
 * Keeps one present hub connection, sends the game's messages through it and turns what it
 * receives into events. Connect builds a new hub with the session's token, and PollHubs drives it
 * each frame, along with replaced hubs that have yet to close. The hub's callbacks fire events and
 * set the flags that decide what a close means: asked for, waiting for a new token, or out of
 * reach. An environment must be selected before Connect, since the hub's URL is built from it.
 */
#include "client/net/socket/socket_service.h"

#include <fmt/format.h>

#include "client/app/names/event_names.h"
#include "client/framework/event/framework_event_names.h"
#include "client/framework/network/network_events.h"
#include "client/framework/network/secret_mask.h"
#include "client/net/account/i_authentication_data_service.h"
#include "client/net/socket/socket_event_table.h"
#include "platform/core/truth_text.h"
#include "platform/engine/engine.h"
#include "platform/net/hub/hub_client.h"
#include "shared/state/hub/signalr_methods.h"

namespace Game::Network {
namespace {

constexpr std::string_view HubPath = "/signalr-hubs/client";
constexpr std::string_view NotReady = "[SignalR] Sending Message while socket connection is NOT Ready!";

} // namespace

void SocketService::Initialized() {
    GetEngine().EachFrame(Phase::Network, *this, [this] { PollHubs(); });
    // The flag is cleared before reconnecting, so an "UpdateToken" that no refused hub waits for
    // changes nothing here.
    Subscribe(FrameworkEventNames::UpdateToken, [this] {
        if (std::exchange(_awaitsToken, false)) Reconnect(false);
    });
}

void SocketService::RegisterEnvironment(EnvironmentWrapper environment) {
    // The path is the same for all environments and replaces any SocketURL that the caller has
    // set.
    environment.SocketURL = HubPath;
    _environments.Register(std::move(environment));
}

// Affects the next Connect only: a hub that is already open keeps the URL it was built with.
void SocketService::SetEnvironment(Environments environment) {
    LogInfo("BaseURL is : " + _environments.Select(environment).BaseURL);
}

void SocketService::Connect(bool isApplicationResume) {
    if (IsLive()) {
        GetEngine().Log().Info("Socket is connecting or already connected!");
        Fire(EventNames::SocketConnected, SocketConnectedEvent{});
        _hub->Close();
    }

    // The flags describe the present hub, so they start afresh with the new one. A leftover
    // _isClosedOnRequest would make OnClosed ignore the new hub's failure.
    _awaitsToken = false;
    _isClosedOnRequest = false;
    _isOutOfReach = false;
    // The callbacks keep the same token that HubUrl puts in the address, so that a later refusal
    // or close can be matched to it.
    _hub = std::make_shared<Net::HubClient>(GetEngine().Get<Net::ISocketClient>(), GetEngine().Get<IClock>(),
                                            HubUrl(isApplicationResume),
                                            Callbacks(GetService<IAuthenticationDataService>().Token()));
    // This second owner keeps the hub alive and polled after a later Connect has replaced it in
    // _hub, until it is closed.
    _polledHubs.push_back(_hub);
    // The handlers are in place before the connection opens, so the first message already finds
    // them.
    HandleHubMethods(*_hub);
    _hub->Connect();
    Ping();
}

void SocketService::Disconnect() {
    _awaitsToken = false;
    // Set before Close, so that OnClosed takes the coming close as wanted and does not report the
    // server out of reach.
    _isClosedOnRequest = true;
    _isOutOfReach = false;
    if (IsLive()) {
        _hub->Close();
    } else if (_hub) {
        GetEngine().Log().Info("[SignalR] Disconnect Socket is already close");
    }
}

// Needs a hub but not a connected one, unlike the sends that check IsReady.
void SocketService::Ping() {
    if (_hub) _hub->Invoke("Ping", "");
}

void SocketService::Reconnect(bool) {
    const std::string state = _hub ? ToString(GetState()) : "";
    GetEngine().Log().Info("[SignalR] Reconnect will call if state is closed => state: " + state);
    // Without a hub the state is Initial, not Closed, so this never opens a first connection; nor
    // does it disturb a hub that is still closing.
    if (GetState() == HubState::Closed) Connect(false);
}

void SocketService::GiveUpOnToken() {
    // If the hub has already closed, OnClosed ran while a token was awaited and left _isOutOfReach
    // unset, so it is set here. If the close is still to come, the cleared flag makes OnClosed set
    // it.
    if (!std::exchange(_awaitsToken, false)) return;
    // The refused hub may have yet to report its close, which then finds nothing awaited.
    if (GetState() == HubState::Closed && !_isClosedOnRequest) _isOutOfReach = true;
}

void SocketService::FindMatch(const MatchMakingRequestDto& request) {
    GetEngine().Log().Info("[SignalR] SendFindMatch ** ");
    if (!IsReady()) return GetEngine().Log().Error(NotReady);
    _hub->Invoke(SignalRMethods::FIND_MATCH, request);
}

void SocketService::CancelMatch() {
    GetEngine().Log().Info("[SignalR] SendCancelFindMatch ** ");
    if (!IsReady()) return GetEngine().Log().Error("[SignalR] ending Message while socket connection is NOT Ready!");
    _hub->Invoke(SignalRMethods::CANCEL_MATCH);
}

void SocketService::SendGameMessage(GameMessageTag tag, SocketMessageDto message) {
    // The count starts at 1 and goes on across connections. If message 2 is dropped for want of a
    // connection, the next one sent is still 3, so the numbers can have gaps.
    message.Order = ++_sendingOrder;
    GetEngine().Log().Info(
        fmt::format("[SignalR] ** SendGameMessageOrder ** Tag:{}  ==> Order: {}", tag, message.Order));
    if (!IsReady()) return GetEngine().Log().Error(NotReady);
    _hub->Invoke(SignalRMethods::SEND_GAME_MESSAGE, tag, message);
}

void SocketService::ReceiveSendGameMessage(GameMessageTag tag, SocketMessageDto message) {
    // A tag without a row fires nothing. The single-player game can come in here too, as the
    // method does not ask for a hub.
    if (const auto* event = FindSocketEvent(tag)) Fire(event->EventName, event->EventType(std::move(message)));
    if (tag == GameMessageTag::TurnStarted || tag == GameMessageTag::TurnFinished)
        GetEngine().Log().Info(fmt::format("[SignalR] {} Socket Message Received", tag));
}

void SocketService::ReceiveSendMessage(GameMessageTag tag, SocketMessageDto message) {
    ReceiveSendGameMessage(tag, std::move(message));
}

// Goes straight to the hub, past the counter in SendGameMessage and its readiness check, so it
// uses up no order number.
void SocketService::SendReadyMessage() {
    if (_hub) _hub->Invoke(SignalRMethods::SEND_GAME_MESSAGE, GameMessageTag::PlayerReady, SocketMessageDto{});
}

bool SocketService::IsServerAway() const {
    return _hub && _hub->IsServerAbsent();
}

// Initial stands for having no hub at all, so IsReady and IsLive are false before the first
// Connect.
HubState SocketService::GetState() const {
    return _hub ? _hub->State() : HubState::Initial;
}

// Live means that there is still something to close: a hub that is connecting counts as much as a
// connected one, while one already told to close does not.
bool SocketService::IsLive() const {
    const HubState state = GetState();
    return state != HubState::Initial && state != HubState::CloseInitiated && state != HubState::Closed;
}

std::string SocketService::HubUrl(bool isApplicationResume) const {
    const EnvironmentWrapper& environment = _environments.Selected();
    // The token travels in the query, so the finished URL must not be logged as it is.
    return fmt::format("{}{}?access_token={}&resume={}", environment.BaseURL, environment.SocketURL,
                       GetService<IAuthenticationDataService>().Token(), Platform::TruthText(isApplicationResume));
}

// The token is captured by value: the session may hold another by the time this hub is refused or
// closes. The callbacks also capture the service, which must outlive their calls.
Net::HubCallbacks SocketService::Callbacks(std::string token) {
    return {.OnConnected =
                [this] {
                    LogInfo("Connected to the SignalR server!");
                    Fire(EventNames::SocketConnected, SocketConnectedEvent{});
                },
            .OnReconnecting = [this] { LogInfo("[SignalR] OnReconnecting"); },
            .OnReconnected = [this] { LogInfo("[SignalR] OnReconnected"); },
            .OnClosed =
                [this, token] {
                    LogInfo("Disconnected to the SignalR server!");
                    Fire(EventNames::SocketDisconnected);
                    OnClosed(token);
                },
            .OnClosedWithError = [this] { Fire(EventNames::SocketClosedWithError); },
            // Only the present hub can hear it: one that was replaced has been told to close.
            .OnUnauthorized =
                [this, token] {
                    // Set before firing, so that a listener that brings a new token or gives up at
                    // once finds the flag up.
                    _awaitsToken = true;
                    Fire(FrameworkEventNames::TokenRefused, TokenRefusedEvent{.Token = token, .IsByHub = true});
                },
            .OnError = [this](const std::string& error) { LogError(MaskSecrets(error)); }};
}

// The hub client ignores the methods that have no handler here, "SendErrorMessage" among them.
void SocketService::HandleHubMethods(Net::HubClient& hub) {
    hub.On("Pong", [this](const Net::HubInvocation&) { LogTrace("[SignalR] Server Pong Received..."); });
    hub.On(SignalRMethods::SEND_MESSAGE, [this](const Net::HubInvocation& call) {
        ReceiveSendMessage(call.Argument<GameMessageTag>(0), call.Argument<SocketMessageDto>(1));
    });
    hub.On(SignalRMethods::SEND_GAME_MESSAGE, [this](const Net::HubInvocation& call) {
        ReceiveSendGameMessage(call.Argument<GameMessageTag>(0), call.Argument<SocketMessageDto>(1));
    });
}

// A login has given another token while the hub's was being refused: no "UpdateToken" is coming for it.
bool SocketService::HasNewerToken(const std::string& token) const {
    // During a login the session's token is not yet counted as new; the "UpdateToken" subscription
    // handles the one that follows.
    const auto& session = GetService<IAuthenticationDataService>();
    return !session.IsLoggingIn() && session.Token() != token;
}

// Only the present hub's close counts: one that was replaced, or a listener of "SocketDisconnected", has the next
// one connecting by now.
void SocketService::OnClosed(const std::string& token) {
    // With nothing awaited, an unasked close means out of reach. After a refusal of token A, a
    // session that now holds B reconnects at once, while one that still holds A stays closed until
    // "UpdateToken" or GiveUpOnToken.
    if (GetState() != HubState::Closed || _isClosedOnRequest) return;
    if (!_awaitsToken) {
        _isOutOfReach = true;
    } else if (HasNewerToken(token)) {
        Reconnect(false);
    }
}

void SocketService::PollHubs() {
    // By index, since a listener may connect, which adds a hub.
    for (std::size_t index = 0; index < _polledHubs.size(); ++index) _polledHubs[index]->Poll();
    // Erased only after polling, so that a hub can report its close first. The present hub may
    // leave the list too, but _hub still holds it and its state stays readable.
    std::erase_if(_polledHubs, [](const auto& hub) { return hub->State() == HubState::Closed; });
}

} // namespace Game::Network
