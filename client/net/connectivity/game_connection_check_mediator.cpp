#include "client/net/connectivity/game_connection_check_mediator.h"

#include <utility>

#include <fmt/format.h>

#include "client/app/names/event_names.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/net/socket/i_socket_service.h"
#include "client/services/analytics/i_analytics_service.h"
#include "platform/core/truth_text.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/task/waits.h"

namespace Game::Network {
namespace {

constexpr Seconds PingInterval = 6s;
/// How often a hub that has given up on a server that is away is opened again, for as long as the outage lasts.
constexpr double ServerRetrySeconds = 5;

bool IsDown(const ISocketService& socket) {
    return socket.GetState() == HubState::Closed || socket.GetState() == HubState::Initial;
}

} // namespace

// A game against the client's own bot has no hub to refresh, but its reports are kept all the same.
void GameConnectionCheckMediator::OnEnable() {
    _isOnline = !GetService<Gameplay::IGameDefinitionService>().IsSinglePlayerGame();
    Subscribe(EventNames::NetworkConnectionLost, &GameConnectionCheckMediator::OnConnectionLost);
    Subscribe(EventNames::NetworkConnectionSuccess, &GameConnectionCheckMediator::OnConnectionSuccess);
    Subscribe(EventNames::NetworkReachabilityChanged, &GameConnectionCheckMediator::OnReachabilityChanged);
    _wasHubReady = _isOnline && GetService<ISocketService>().IsReady();
}

// The hub tries again by itself for a while, and then closes for good; the panel covers both, so that its countdown
// can offer the way home. Our own refresh takes the hub down on purpose and asks for its snapshot itself.
void GameConnectionCheckMediator::OnFrame() {
    if (!_isOnline) return;
    const bool isHubReady = GetService<ISocketService>().IsReady();
    const bool wasHubReady = std::exchange(_wasHubReady, isHubReady);
    if (_isReconnecting) return;
    if (wasHubReady && !isHubReady) RaiseOutage();
    if (isHubReady && _isOutage) EndOutage();
    if (_isOutage) TryServerAgain();
}

// The hub stops trying after its last delay, well before a server that restarts may be back. Such a server has ended
// the match as its own failure and tells its end at the next connection: without one, the board would wait for good.
void GameConnectionCheckMediator::TryServerAgain() {
    auto& socket = GetService<ISocketService>();
    const double now = GetEngine().Time().Now(Timeline::Real);
    if (!socket.IsServerAway() || !IsDown(socket) || now < _nextServerTry) return;
    _nextServerTry = now + ServerRetrySeconds;
    Refresh();
}

void GameConnectionCheckMediator::OnConnectionLost() {
    if (_isOnline) RaiseOutage();
    Record("NetworkConnectionStatusChanged", "ConnectionLost");
}

// Once for each outage, however many signs of it arrive.
void GameConnectionCheckMediator::RaiseOutage() {
    if (std::exchange(_isOutage, true)) return;
    Fire(EventNames::GameReconnectInitiated);
}

// The snapshot's sync closes the panel.
void GameConnectionCheckMediator::EndOutage() {
    _isOutage = false;
    GetService<ISocketService>().SendGameMessage(GameMessageTag::SnapshotRequest, {});
}

void GameConnectionCheckMediator::OnConnectionSuccess(const NetworkConnectionChangedEvent& change) {
    if (!CallsForRefresh(change)) return;
    if (_isOnline) Refresh();
    Record("NetworkConnectionSucceed", Platform::TruthText(change.IsConnected), ToString(change.NetworkReachability));
}

void GameConnectionCheckMediator::OnReachabilityChanged(const NetworkConnectionChangedEvent& change) {
    if (!CallsForRefresh(change)) return;
    LogInfo(fmt::format("{}{}", Platform::TruthText(change.IsConnected), change.NetworkReachability));
    if (_isOnline) Refresh();
    Record("NetworkReachabilityChanged", Platform::TruthText(change.IsConnected), ToString(change.NetworkReachability));
}

bool GameConnectionCheckMediator::CallsForRefresh(const NetworkConnectionChangedEvent& change) const {
    if (change.IsConnected || change.NetworkReachability != NetworkReachability::NotReachable) return true;
    LogInfo("Network reachability changed but ignored to refresh socket connection!!");
    return false;
}

// It waits on the hub's state, not on its events: a hub that is closed already fires none, and a replaced one may.
Task GameConnectionCheckMediator::Refresh() {
    if (_isReconnecting) co_return;
    auto& socket = GetService<ISocketService>();
    _pingLoop.Stop();
    _isReconnecting = true;
    LogInfo("SOCKET IS GOING TO REFRESH");

    socket.Disconnect();
    LogInfo(fmt::format("Socket disconnect called and state is {}", socket.GetState()));
    co_await Until([&socket] { return IsDown(socket); });

    socket.Connect(false);
    LogInfo(fmt::format("Socket connect called and state is {}", socket.GetState()));
    co_await Until([&socket] { return socket.IsReady() || IsDown(socket); });

    _isReconnecting = false;
    if (!socket.IsReady()) co_return;
    EndOutage();
    _pingLoop = PingLoop();
    LogInfo("Socket refreshed and snapshot requested");
    Record("SocketConnectionRefreshed");
}

Task GameConnectionCheckMediator::PingLoop() {
    auto& socket = GetService<ISocketService>();
    while (Object().IsActiveInTree()) {
        if (socket.IsReady()) {
            socket.SendGameMessage(GameMessageTag::ApplicationResume, {});
            socket.Ping();
        }
        co_await Delay(PingInterval);
    }
}

void GameConnectionCheckMediator::Record(std::string_view eventName, std::string_view firstStage,
                                         std::string_view secondStage) const {
    GetService<Analytics::IAnalyticsService>().SendSpecialEvent(eventName, firstStage, secondStage, {},
                                                                Analytics::ParentTable::GAMEEVENT);
}

} // namespace Game::Network
