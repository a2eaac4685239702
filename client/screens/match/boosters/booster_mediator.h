/*
 * Declares the mediator that owns no booster data itself: it holds handles to two widgets and a
 * flag for the turn, and WidgetOf picks the widget that an event concerns.
 */
#pragma once

#include "client/board_view/boosters/booster_events.h"
#include "client/match/turns/turn_events.h"
#include "client/screens/match/boosters/booster_view_controller.h"
#include "client/screens/match/screen/game_ui_component_mediator.h"
#include "client/screens/match/selection/selection_events.h"

namespace Game::Screens {

/// Keeps the two boosters' widgets in step with their charges and with the turn.
class BoosterMediator final : public GameUiComponentMediator {
public:
    void PlayStartAnimation(float startDelay) override;

private:
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }

    Task ShowOffCards(float startDelay);
    void OnBoosterInitialized(const Gameplay::BoosterInitializedEvent& event);
    void OnBoosterCountChanged(const Gameplay::BoosterCountChangedEvent& event);
    // Takes the same event type as OnBoosterCountChanged, but also moves the bar, whatever the new
    // count is.
    void OnBoosterSynced(const Gameplay::BoosterCountChangedEvent& event);
    void OnChargeArrived(const Gameplay::UpdateBoosterProgressBarEventData& event);
    void OnTurnChanged(const Gameplay::TurnChangedEvent& event);
    void OnSelectionPanelUpdated(const PieceSelectionPanelUpdatedEvent& event);
    void ShowTurn(bool isPlayerTurn);
    BoosterViewController& WidgetOf(bool isLocalPlayer) const;

    RECORD(BoosterMediator, GameUiComponentMediator);
    FIELD(Handle<BoosterViewController>, _playerBoosterViewController);
    FIELD(Handle<BoosterViewController>, _rivalBoosterViewController);

    // Written by ShowTurn alone. It starts as false, so selection panel updates that come before
    // the first turn event still reach the player's widget.
    bool _isRivalTurn = false;
};

} // namespace Game::Screens
