#include "client/screens/match/outage/game_reconnect_panel_mediator.h"

#include "client/app/localization/i_localization_service.h"
#include "client/app/names/event_names.h"
#include "client/net/connectivity/i_connection_checker_service.h"
#include "client/net/socket/i_socket_service.h"
#include "client/services/analytics/i_analytics_service.h"
#include "platform/engine/task/waits.h"

namespace Game::Screens {
namespace {

using namespace Analytics;

constexpr auto ClosingDelay = 1000ms;

} // namespace

void GameReconnectPanelMediator::SubscribeToOutages() {
    Subscribe(EventNames::GameReconnectInitiated, &GameReconnectPanelMediator::OnReconnectInitiated);
    Subscribe(EventNames::GameReconnectFinished, &GameReconnectPanelMediator::OnReconnectFinished);
}

void GameReconnectPanelMediator::OnReconnectInitiated() {
    _closing.Stop();
    _isServerOutage = false;
    View().Show();
    SetCounting(true);
    ReportPanel(AnalyticsConstants::TechnicalLossOpened);
}

void GameReconnectPanelMediator::OnReconnectFinished() {
    _closing.Stop();
    _closing = After(*this, ClosingDelay, [this] { Close(); });
}

void GameReconnectPanelMediator::Close() {
    SetCounting(false);
    View().Hide();
    ReportPanel(AnalyticsConstants::TechnicalLossClosed);
}

void GameReconnectPanelMediator::OnExpired() {
    // The player is back already.
    if (_closing.IsRunning()) return;

    SetCounting(false);
    auto& socket = GetService<Network::ISocketService>();
    if (!socket.IsReady() || !GetService<Network::IConnectionCheckerService>().IsConnected()) {
        View().ShowRedirectToHome(IsServerAway() ? std::optional<std::string_view>("ServerAwayFailed") : std::nullopt);
        return;
    }

    socket.SendGameMessage(GameMessageTag::GameSurrender, {});
    View().Hide();
    ReportLoss("TechnicalLossClosedByAutoSurrender");
}

// A server that is not there forfeits nobody: when it is back, it ends the match as its own failure, which costs
// nothing. The countdown then only says how long the board waits for it.
std::string_view GameReconnectPanelMediator::CountdownTitle() const {
    if (!IsServerAway()) return OutagePanelMediator::CountdownTitle();
    if (_serverAwayTitle.empty())
        _serverAwayTitle = GetService<Localization::ILocalizationService>().GetWord("ServerAwayCountdown");
    return _serverAwayTitle;
}

// The hub that reaches a server that is back is ready a moment before that server's end of the match arrives: an outage
// that the server caused stays the server's until it ends.
bool GameReconnectPanelMediator::IsServerAway() const {
    if (GetService<Network::ISocketService>().IsServerAway()) _isServerOutage = true;
    return _isServerOutage;
}

void GameReconnectPanelMediator::StartRedirectProcedure() {
    OutagePanelMediator::StartRedirectProcedure();
    ReportLoss("TechnicalLossClosedByContinueButton");
}

void GameReconnectPanelMediator::ReportLoss(std::string_view eventName) const {
    GetService<IAnalyticsService>().SendSpecialEvent(eventName, AnalyticsConstants::GameScreen, {}, {},
                                                     ParentTable::GAMEEVENT);
}

} // namespace Game::Screens
