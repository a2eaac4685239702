#pragma once

#include <vector>

#include "client/board_view/sync/sync_events.h"
#include "client/match/tools/tool_events.h"
#include "client/match/turns/turn_events.h"
#include "client/screens/match/screen/game_ui_component_mediator.h"
#include "client/screens/match/selection/selection_events.h"
#include "client/screens/match/tools/tool_item_view_controller.h"
#include "platform/engine/assets/template.h"

namespace Game::Screens {

/// Makes both players' tool buttons, and lets them follow the turn, the picking of a piece and their use.
class ToolMediator final : public GameUiComponentMediator {
public:
    void PlayStartAnimation(float startDelay) override { CreateButtons(startDelay); }
    /// A button was pressed. The board decides what comes of it.
    void OnToolUsed(ToolType toolType, bool isPlayerTool);

private:
    using Buttons = std::vector<Handle<ToolItemViewController>>;

    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }

    Task CreateButtons(float startDelay);
    void CreateButton(ToolType type, bool isPlayerTool);

    Task OnTurnChanged(Gameplay::TurnChangedEvent event);
    void OnTurnSynced(const Gameplay::TurnSyncedEvent& event);
    void OnEnteredInputState(const Gameplay::ToolChangedInputStateEvent& event);
    void OnExitedInputState(const Gameplay::ToolChangedInputStateEvent& event);
    Task OnToolAccepted(Gameplay::ToolUsedEvent event);
    void OnToolsSynced(const Gameplay::ToolsSyncEvent& event);
    void OnProcessChanged(const Gameplay::ToolProcessStatusChangedEvent& event);
    void OnSelectionPanelUpdated(const PieceSelectionPanelUpdatedEvent& event);

    void ShowTurn();
    /// The local buttons other than hammers. Nothing brightens in the rival's turn.
    void FadeOtherTools(bool isFadeIn);
    Buttons ButtonsOf(bool isLocalPlayer, ToolType type) const;

    RECORD(ToolMediator, GameUiComponentMediator);
    FIELD(Handle<SceneObject>, _playerToolContainer);
    FIELD(Template, _playerToolTemplate);
    FIELD(Handle<SceneObject>, _rivalToolContainer);
    FIELD(Template, _rivalToolTemplate);

    Buttons _playerTools;
    Buttons _enemyTools;
    bool _isRivalTurn = false;
};

} // namespace Game::Screens
