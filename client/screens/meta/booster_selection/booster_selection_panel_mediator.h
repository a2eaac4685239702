#pragma once

#include "client/screens/meta/booster_selection/booster_selection_panel_view_controller.h"

namespace Game::Screens {

/// Keeps the cards true to the user's boosters, and leads back home.
class BoosterSelectionPanelMediator final : public BaseMediator {
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }
    void RebuildCards();

    RECORD(BoosterSelectionPanelMediator, BaseMediator);
    FIELD(Handle<BoosterSelectionPanelViewController>, _view);
};

} // namespace Game::Screens
