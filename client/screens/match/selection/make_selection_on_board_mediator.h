#pragma once

#include "client/framework/view/base_mediator.h"
#include "client/match/tools/tool_events.h"
#include "client/screens/match/selection/selection_events.h"
#include "client/screens/match/selection/selection_focus_panel_view_controller.h"

namespace Game::Screens {

/// Opens the focus panels while a hammer or a booster waits for a piece, and tells the rest of the screen.
/// It must subscribe before `ToolMediator`, which has the last word on which buttons are lit.
class MakeSelectionOnBoardMediator final : public BaseMediator {
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }

    void OnToolTakenUp(const Gameplay::ToolChangedInputStateEvent& event);
    void CloseForTool(bool isUser);
    void OpenForBooster();
    void CloseForBooster();
    void OnTurnChanged();
    void Announce(SelectionPanelUpdatingType type, bool isOpening);

    RECORD(MakeSelectionOnBoardMediator, BaseMediator);
    FIELD(Handle<SelectionFocusPanelViewController>, _selectionFocusPanelViewController);
};

} // namespace Game::Screens
