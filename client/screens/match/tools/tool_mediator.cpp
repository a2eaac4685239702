/*
 * Creates the tool buttons of both players and passes match events on to them. A press only fires
 * an event and an analytics report; the buttons change when events such as ToolEnteredInputState
 * or ToolUsed come back. Brightness follows _isRivalTurn, which the turn handlers set and the
 * fading methods read. Buttons appear only after the start delay, and until then the handlers loop
 * over empty lists.
 */
#include "client/screens/match/tools/tool_mediator.h"

#include "client/app/data/vfx_variables.h"
#include "client/app/names/event_names.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/screens/match/screen/local_player.h"
#include "client/services/analytics/i_analytics_service.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/core/lists.h"

namespace Game::Screens {
namespace {

using namespace Analytics;

/// Until the tutorial has explained the hammer, there is no other tool.
bool AreAllToolsUnlocked(const Tutorial::IGameTutorialService& tutorial) {
    return tutorial.IsStepComplete(3, 7);
}

// Keeps the player's own order. With Shuffle and Hammer selected, a locked player gets just
// Hammer; with Shuffle alone, or no selection at all, the list is empty.
std::vector<ToolType> ToolsToShow(const PlayerModel& player, bool areAllUnlocked) {
    if (!player.SelectedTools) return {};
    const std::vector<ToolType> selected = Transformed(*player.SelectedTools, &PlayerToolModel::ToolType);
    if (areAllUnlocked) return selected;
    return Contains(selected, ToolType::Hammer) ? std::vector{ToolType::Hammer} : std::vector<ToolType>{};
}

} // namespace

void ToolMediator::OnEnable() {
    Subscribe(EventNames::ChangeTurn, &ToolMediator::OnTurnChanged);
    Subscribe(EventNames::TurnSynced, &ToolMediator::OnTurnSynced);
    Subscribe(EventNames::ToolEnteredInputState, &ToolMediator::OnEnteredInputState);
    Subscribe(EventNames::ToolExitedInputState, &ToolMediator::OnExitedInputState);
    Subscribe(EventNames::ToolUsed, &ToolMediator::OnToolAccepted);
    Subscribe(EventNames::SyncTools, &ToolMediator::OnToolsSynced);
    Subscribe(EventNames::ToolProcessStatusChanged, &ToolMediator::OnProcessChanged);
    Subscribe(EventNames::PieceSelectionPanelUpdated, &ToolMediator::OnSelectionPanelUpdated);
}

void ToolMediator::OnToolUsed(ToolType toolType, bool isPlayerTool) {
    Fire(EventNames::ToolButtonClicked,
         Gameplay::ToolButtonClickedEvent{.IsPlayerTurn = isPlayerTool, .ToolType = toolType});
    // Whatever is not a hammer is reported as the shuffle button, so a further tool would need its
    // own case here.
    GetService<IAnalyticsService>().SendUIClickEvent(
        toolType == ToolType::Hammer ? AnalyticsConstants::HammerButton : AnalyticsConstants::ShuffleButton,
        AnalyticsConstants::GameScreen);
}

Task ToolMediator::CreateButtons(float startDelay) {
    co_await DisplayDelay(startDelay);

    // Read after the delay, so a step completed in the meantime still counts.
    const bool areAllUnlocked = AreAllToolsUnlocked(GetService<Tutorial::IGameTutorialService>());
    for (const PlayerModel& player : GetService<Gameplay::IGameDefinitionService>().Players()) {
        for (const ToolType type : ToolsToShow(player, areAllUnlocked))
            CreateButton(type, IsLocalPlayer(*this, player));
    }
    // Must come last: OnTurnChanged waits for it, and sooner there would be buttons missing that
    // it has to fade.
    MarkStartAnimationCompleted();
}

void ToolMediator::CreateButton(ToolType type, bool isPlayerTool) {
    SceneObject& object = isPlayerTool ? _playerToolTemplate.Instantiate(*_playerToolContainer)
                                       : _rivalToolTemplate.Instantiate(*_rivalToolContainer);
    auto& button = object.Get<ToolItemViewController>();
    // The copy's place in its container sets the delay of its entry, so each player's buttons
    // appear one after another.
    button.InitializeToolButton(*this, type, true, isPlayerTool, object.SiblingIndex());
    (isPlayerTool ? _playerTools : _enemyTools).emplace_back(button);
}

// Takes the event by value, because the coroutine may resume after the caller's event is gone.
Task ToolMediator::OnTurnChanged(Gameplay::TurnChangedEvent event) {
    // Stored before the wait. If the turn changes twice during the start animation, both calls
    // resume with the latest turn and show the same thing.
    _isRivalTurn = !event.IsPlayerTurn;
    co_await WaitForStartAnimation();
    ShowTurn();
}

void ToolMediator::OnTurnSynced(const Gameplay::TurnSyncedEvent& event) {
    _isRivalTurn = !event.IsPlayerTurn;
    ShowTurn();
}

void ToolMediator::OnEnteredInputState(const Gameplay::ToolChangedInputStateEvent& event) {
    if (event.ToolType != ToolType::Hammer) return;
    // The rival's hammer is raised and lit as well, but only the local player's choice dims the
    // local tools.
    for (const auto& hammer : ButtonsOf(event.IsUser, ToolType::Hammer)) hammer->OnEnteredInputState();
    if (event.IsUser) FadeOtherTools(false);
}

void ToolMediator::OnExitedInputState(const Gameplay::ToolChangedInputStateEvent& event) {
    if (event.ToolType != ToolType::Hammer) return;
    for (const auto& hammer : ButtonsOf(event.IsUser, ToolType::Hammer)) hammer->OnExitedInputState();
    if (event.IsUser) FadeOtherTools(true);
}

Task ToolMediator::OnToolAccepted(Gameplay::ToolUsedEvent event) {
    // A tool without a button, such as one the tutorial still hides, gives an empty list and is
    // passed over.
    if (const Buttons buttons = ButtonsOf(event.IsMyPlayer, event.ToolType); !buttons.empty())
        buttons.front()->OnUsed();
    if (!event.IsMyPlayer) co_return;

    // Keeps the other tools dim while the hammer's effect plays. If the turn passes to the rival
    // during the wait, FadeOtherTools sees the new _isRivalTurn and leaves them dim.
    co_await DisplayDelay(Containers::VfxVariables::Instance(GetEngine()).HammerVfxDuration);
    FadeOtherTools(true);
}

void ToolMediator::OnToolsSynced(const Gameplay::ToolsSyncEvent& event) {
    const bool isLocalPlayer = IsLocalPlayer(*this, event.PlayerId);
    for (const PlayerToolModel& tool : event.Tools) {
        // Syncing only ever uses tools up; an unused entry restores nothing. Buttons already
        // marked can safely be marked again, since OnUsed then changes nothing.
        if (!tool.IsUsed) continue;
        for (const auto& button : ButtonsOf(isLocalPlayer, tool.ToolType)) button->OnUsed();
    }
}

void ToolMediator::OnProcessChanged(const Gameplay::ToolProcessStatusChangedEvent& event) {
    for (const auto& button : _playerTools) button->UpdateInteractable(!event.IsProcessing);
}

void ToolMediator::OnSelectionPanelUpdated(const PieceSelectionPanelUpdatedEvent& event) {
    // A booster's panel dims all local tools while it is open. One opened for a tool does not
    // count, as the hammer has to stay bright while it waits for its piece.
    const bool isPickingForOther = event.IsOpening && event.UpdatingType != SelectionPanelUpdatingType::Tool;
    for (const auto& button : _playerTools) button->UpdateFade(!isPickingForOther && !_isRivalTurn);
}

void ToolMediator::ShowTurn() {
    for (const auto& button : _playerTools) button->UpdateFade(!_isRivalTurn);
    // The reverse of the local side: the rival's tools are bright in the rival's turn. UpdateFade
    // keeps them from taking clicks.
    for (const auto& button : _enemyTools) button->UpdateFade(_isRivalTurn);
}

void ToolMediator::FadeOtherTools(bool isFadeIn) {
    for (const auto& button : _playerTools) {
        if (button->GetToolType() != ToolType::Hammer) button->UpdateFade(isFadeIn && !_isRivalTurn);
    }
}

ToolMediator::Buttons ToolMediator::ButtonsOf(bool isLocalPlayer, ToolType type) const {
    // A copy of the handles, so the filter leaves the member lists whole while the handles still
    // lead to the same buttons.
    Buttons buttons = isLocalPlayer ? _playerTools : _enemyTools;
    std::erase_if(buttons, [type](const auto& button) { return button->GetToolType() != type; });
    return buttons;
}

} // namespace Game::Screens
