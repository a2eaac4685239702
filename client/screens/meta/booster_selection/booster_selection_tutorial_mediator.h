/*
 * Declares a mediator that works on the booster panel through a handle.
 */
#pragma once

#include "client/screens/meta/booster_selection/booster_selection_panel_view_controller.h"
#include "platform/engine/task/task.h"

namespace Game::Screens {

/// Leads a newcomer to play with Thunder.
class BoosterSelectionTutorialMediator final : public BaseMediator {
    void OnCreate() override;
    // A coroutine, so its wait for the next frame does not hold up OnCreate, which starts it
    // without awaiting it.
    Task PointAtThunder();
    void OnBoosterChose();

    RECORD(BoosterSelectionTutorialMediator, BaseMediator);
    FIELD(Handle<BoosterSelectionPanelViewController>, _panel);
};

} // namespace Game::Screens
