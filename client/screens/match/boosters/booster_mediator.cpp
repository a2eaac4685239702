/*
 * Routes booster, turn and selection events to the player's or the rival's booster widget.
 * Charging takes two steps: a count change stores the new amount, and a later progress event moves
 * the bar, so the display can wait until the charge arrives. Turn events fade one widget in and
 * the other out through ShowTurn, which also records whose turn it is for OnSelectionPanelUpdated.
 */
#include "client/screens/match/boosters/booster_mediator.h"

#include "client/app/names/event_names.h"
#include "client/board_view/sync/sync_events.h"
#include "client/net/boosters/i_booster_definition_service.h"
#include "client/screens/match/screen/local_player.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"

namespace Game::Screens {
namespace {

constexpr auto RivalCardDelay = 150ms;

/// The tutorial's first game locks the boosters, and its second unlocks them with a show of its own.
bool AreBoostersLocked(const Tutorial::IGameTutorialService& tutorial) {
    return tutorial.AreRequirementsMet(2, 5) || tutorial.AreRequirementsMet(1, 4);
}

} // namespace

void BoosterMediator::OnEnable() {
    Subscribe(EventNames::BoosterInitialized, &BoosterMediator::OnBoosterInitialized);
    Subscribe(EventNames::BoosterCountChanged, &BoosterMediator::OnBoosterCountChanged);
    Subscribe(EventNames::UpdateBoosterProgressBar, &BoosterMediator::OnChargeArrived);
    Subscribe(EventNames::SyncBooster, &BoosterMediator::OnBoosterSynced);
    Subscribe(EventNames::ChangeTurn, &BoosterMediator::OnTurnChanged);
    Subscribe(EventNames::TurnSynced, [this](const Gameplay::TurnSyncedEvent& event) { ShowTurn(event.IsPlayerTurn); });
    Subscribe(EventNames::PieceSelectionPanelUpdated, &BoosterMediator::OnSelectionPanelUpdated);
}

void BoosterMediator::PlayStartAnimation(float startDelay) {
    // Both counts are cleared right away, before the delay; the cards' show follows in its own
    // task.
    _playerBoosterViewController->UpdateBoosterAmount(0);
    _rivalBoosterViewController->UpdateBoosterAmount(0);
    ShowOffCards(startDelay);
}

Task BoosterMediator::ShowOffCards(float startDelay) {
    co_await DisplayDelay(startDelay);
    // Asked after the delay, so the answer is the tutorial's state at the moment the cards would
    // move. When locked, neither card is shown off.
    if (AreBoostersLocked(GetService<Tutorial::IGameTutorialService>())) co_return;

    _playerBoosterViewController->PlayGameStartAnimation();
    co_await Delay(RivalCardDelay);
    _rivalBoosterViewController->PlayGameStartAnimation();
}

void BoosterMediator::OnBoosterInitialized(const Gameplay::BoosterInitializedEvent& event) {
    const BoosterModel booster = GetService<Gameplay::IBoosterDefinitionService>().GetBoosterByType(event.BoosterType);
    // Charging starts from 0 of the amount the event asks for, so a booster that needs 5 begins at
    // 0/5.
    WidgetOf(event.IsMyPlayerBooster)
        .Initialize(event.BoosterType, booster.RarityType, 0, event.ActivatingChargeAmount);
}

void BoosterMediator::OnBoosterCountChanged(const Gameplay::BoosterCountChangedEvent& event) {
    // A count above 0 is just stored here; the bar and the text stay behind until OnChargeArrived.
    WidgetOf(IsLocalPlayer(*this, event.PlayerId)).UpdateBoosterAmount(event.NewAmount);
}

void BoosterMediator::OnBoosterSynced(const Gameplay::BoosterCountChangedEvent& event) {
    BoosterViewController& widget = WidgetOf(IsLocalPlayer(*this, event.PlayerId));
    widget.UpdateBoosterAmount(event.NewAmount);
    // A synchronized count has no arriving charge to wait for, so the bar is moved at once.
    widget.UpdateBoosterProgressBar();
}

void BoosterMediator::OnChargeArrived(const Gameplay::UpdateBoosterProgressBarEventData& event) {
    // The flag names the rival's side, so it is negated to pick the local player's widget.
    WidgetOf(!event.IsDestroyedByRival).UpdateBoosterProgressBar();
}

void BoosterMediator::OnTurnChanged(const Gameplay::TurnChangedEvent& event) {
    // Recomputes each state from the stored count, so a charge that is complete but whose bar has
    // not finished moving already counts when the turn changes.
    for (const auto& widget : {_playerBoosterViewController, _rivalBoosterViewController})
        widget->UpdateBoosterState(widget->GetBoosterState());
    ShowTurn(event.IsPlayerTurn);
}

void BoosterMediator::OnSelectionPanelUpdated(const PieceSelectionPanelUpdatedEvent& event) {
    // A hammer that is still in hand when the turn ends is put away in the rival's turn.
    if (_isRivalTurn) return;

    // A tool panel fades the player's booster out while it is open and back in when it closes. A
    // booster panel fades it in on opening and changes nothing on closing.
    if (event.UpdatingType == SelectionPanelUpdatingType::Tool)
        _playerBoosterViewController->UpdateFade(!event.IsOpening);
    else if (event.UpdatingType == SelectionPanelUpdatingType::Booster && event.IsOpening)
        _playerBoosterViewController->UpdateFade(true);
}

void BoosterMediator::ShowTurn(bool isPlayerTurn) {
    // Exactly one side is faded in: with true the player's widget is lit and the rival's dimmed,
    // with false the other way round.
    _isRivalTurn = !isPlayerTurn;
    _playerBoosterViewController->UpdateFade(isPlayerTurn);
    _rivalBoosterViewController->UpdateFade(!isPlayerTurn);
}

BoosterViewController& BoosterMediator::WidgetOf(bool isLocalPlayer) const {
    return isLocalPlayer ? *_playerBoosterViewController : *_rivalBoosterViewController;
}

} // namespace Game::Screens
