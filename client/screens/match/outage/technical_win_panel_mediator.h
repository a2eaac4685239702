#pragma once

#include "client/screens/match/outage/outage_panel_mediator.h"
#include "platform/engine/task/task.h"
#include "shared/flow/handshake/round_timeout_systems.h"

namespace Game::Screens {

/// Counts down to a technical win while the rival is away, from the time that the server gives at each turn's end.
/// Every online turn ends with a short wait for the rival, so the panel shows only after a buffer.
class TechnicalWinPanelMediator final : public OutagePanelMediator {
public:
    TechnicalWinPanelMediator()
        : OutagePanelMediator("TechnicalWin", ZQ::Tessaro::SharedSimulation::AuthorityRoundTimeoutSeconds) {}

private:
    void SubscribeToOutages() override;
    void OnExpired() override;

    void OnWaitInitiated();
    void OnWaitFinished();
    void Open();
    void Close();

    RECORD(TechnicalWinPanelMediator, OutagePanelMediator);

    /// The wait before the panel opens or closes.
    Task _pending;
    bool _isWaitingBufferTime = false;
};

} // namespace Game::Screens
