/*
 * Turns tool, booster and turn events into calls on the focus panels, then fires an event that
 * tells whether picking has begun or ended. That event speaks only of the local player, so a
 * rival's tool moves the panels without it. A change of turn clears the panels, whatever was open.
 */
#include "client/screens/match/selection/make_selection_on_board_mediator.h"

#include "client/app/names/event_names.h"

namespace Game::Screens {

using Gameplay::HammerCompletedEvent;
using Gameplay::ToolChangedInputStateEvent;

void MakeSelectionOnBoardMediator::OnCreate() {
    _selectionFocusPanelViewController->Initialize(GetService<Localization::ILocalizationService>());
}

void MakeSelectionOnBoardMediator::OnEnable() {
    Subscribe(EventNames::ToolEnteredInputState, &MakeSelectionOnBoardMediator::OnToolTakenUp);
    Subscribe(EventNames::ToolExitedInputState,
              [this](const ToolChangedInputStateEvent& event) { CloseForTool(event.IsUser); });
    // A finished hammer closes the panels just as leaving the input state does.
    Subscribe(EventNames::HammerCompleted, [this](const HammerCompletedEvent& event) { CloseForTool(event.IsUser); });
    Subscribe(EventNames::BoosterEnteredInputState, &MakeSelectionOnBoardMediator::OpenForBooster);
    Subscribe(EventNames::BoosterUseResultReceived, &MakeSelectionOnBoardMediator::CloseForBooster);
    Subscribe(EventNames::BoosterExitedInputState, &MakeSelectionOnBoardMediator::CloseForBooster);
    Subscribe(EventNames::ChangeTurn, &MakeSelectionOnBoardMediator::OnTurnChanged);
}

void MakeSelectionOnBoardMediator::OnToolTakenUp(const ToolChangedInputStateEvent& event) {
    // It throws for a tool it does not know, and then nothing is announced.
    _selectionFocusPanelViewController->AppearForTool(event.ToolType, event.IsUser);
    if (event.IsUser) Announce(SelectionPanelUpdatingType::Tool, true);
    // This one is fired for the rival's hammer too, and not for a shuffle, which opens no panel.
    if (event.ToolType == ToolType::Hammer) Fire(EventNames::PieceSelectionPanelOpened);
}

void MakeSelectionOnBoardMediator::CloseForTool(bool isUser) {
    _selectionFocusPanelViewController->Disappear(isUser);
    if (isUser) Announce(SelectionPanelUpdatingType::Tool, false);
}

void MakeSelectionOnBoardMediator::OpenForBooster() {
    _selectionFocusPanelViewController->AppearForBooster();
    Announce(SelectionPanelUpdatingType::Booster, true);
}

void MakeSelectionOnBoardMediator::CloseForBooster() {
    // Boosters have no rival side here, so the user's panels are the ones to close.
    _selectionFocusPanelViewController->Disappear(true);
    Announce(SelectionPanelUpdatingType::Booster, false);
}

void MakeSelectionOnBoardMediator::OnTurnChanged() {
    // Whose turn it is does not matter: both sides' panels are taken away.
    _selectionFocusPanelViewController->Reset();
    Announce(SelectionPanelUpdatingType::None, false);
}

void MakeSelectionOnBoardMediator::Announce(SelectionPanelUpdatingType type, bool isOpening) {
    Fire(EventNames::PieceSelectionPanelUpdated, PieceSelectionPanelUpdatedEvent{type, isOpening});
}

} // namespace Game::Screens
