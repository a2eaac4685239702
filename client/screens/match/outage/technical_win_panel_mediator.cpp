/*
 * Opens the panel when a wait for the rival outlasts a buffer, and closes it when the wait ends.
 * One task, _pending, holds either the coming opening or the coming closing, so each new event
 * first stops the last one's plan. _isWaitingBufferTime tells which stage the wait has reached.
 */
#include "client/screens/match/outage/technical_win_panel_mediator.h"

#include <utility>

#include "client/app/names/event_names.h"
#include "client/services/analytics/analytics_constants.h"
#include "platform/engine/task/waits.h"

namespace Game::Screens {
namespace {

constexpr auto BufferTime = 3000ms;
constexpr auto WinPanelClosingDelay = 10ms;

} // namespace

void TechnicalWinPanelMediator::SubscribeToOutages() {
    Subscribe(EventNames::TechnicalWinInitiated, &TechnicalWinPanelMediator::OnWaitInitiated);
    Subscribe(EventNames::TechnicalWinFinished, &TechnicalWinPanelMediator::OnWaitFinished);
    // This client's own outage ends the wait too, as GameReconnectPanelMediator opens its panel on
    // the same event.
    Subscribe(EventNames::GameReconnectInitiated, &TechnicalWinPanelMediator::OnWaitFinished);
}

void TechnicalWinPanelMediator::OnWaitInitiated() {
    _pending.Stop();
    // Each wait is a new one on the server, and ordinary turns would use the time up.
    RestoreBudget();
    // Counting starts before the panel opens, so about 3 seconds are already gone when the player
    // first sees it.
    SetCounting(true);
    _isWaitingBufferTime = true;
    _pending = After(*this, BufferTime, [this] { Open(); });
}

void TechnicalWinPanelMediator::OnWaitFinished() {
    _pending.Stop();
    SetCounting(false);
    // Reads the flag and clears it in one step. It is still set if Open has not run, and then
    // there is no delay.
    if (std::exchange(_isWaitingBufferTime, false))
        Close();
    else
        _pending = After(*this, WinPanelClosingDelay, [this] { Close(); });
}

void TechnicalWinPanelMediator::Open() {
    _isWaitingBufferTime = false;
    View().Show();
    ReportPanel(Analytics::AnalyticsConstants::TechnicalWinOpened);
}

void TechnicalWinPanelMediator::Close() {
    View().Hide();
    ReportPanel(Analytics::AnalyticsConstants::TechnicalWinClosed);
}

void TechnicalWinPanelMediator::OnExpired() {
    // Otherwise OnFrame would call this again in the next frame.
    SetCounting(false);
    View().ShowRedirectToHome();
}

} // namespace Game::Screens
