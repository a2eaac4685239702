#pragma once

#include "client/screens/match/outage/outage_panel_mediator.h"
#include "platform/engine/task/task.h"

namespace Game::Screens {

/// Covers the match while this client catches up with the server, and gives the match up if that takes too long.
class GameReconnectPanelMediator final : public OutagePanelMediator {
public:
    GameReconnectPanelMediator() : OutagePanelMediator("TechnicalLoss") {}

    void StartRedirectProcedure() override;

private:
    void SubscribeToOutages() override;
    void OnExpired() override;

    void OnReconnectInitiated();
    void OnReconnectFinished();
    void Close();
    void ReportLoss(std::string_view eventName) const;

    RECORD(GameReconnectPanelMediator, OutagePanelMediator);

    /// Runs while the panel lingers after a reconnect.
    Task _closing;
};

} // namespace Game::Screens
