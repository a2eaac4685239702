#pragma once

#include "client/screens/match/outage/outage_panel_mediator.h"
#include "platform/engine/task/task.h"

namespace Game::Screens {

/// Covers the match while this client catches up with the server, and gives the match up if that takes too long.
/// Its time is a budget for the whole match: a second outage goes on from what the first has left.
class GameReconnectPanelMediator final : public OutagePanelMediator {
public:
    GameReconnectPanelMediator() : OutagePanelMediator("TechnicalLoss", BudgetSeconds) {}

    void StartRedirectProcedure() override;

private:
    static constexpr float BudgetSeconds = 35;

    void SubscribeToOutages() override;
    void OnExpired() override;
    std::string_view CountdownTitle() const override;
    bool IsServerAway() const;

    void OnReconnectInitiated();
    void OnReconnectFinished();
    void Close();
    void ReportLoss(std::string_view eventName) const;

    RECORD(GameReconnectPanelMediator, OutagePanelMediator);

    /// Runs while the panel lingers after a reconnect.
    Task _closing;
    mutable std::string _serverAwayTitle;
    /// The hub has found no server in this outage.
    mutable bool _isServerOutage = false;
};

} // namespace Game::Screens
