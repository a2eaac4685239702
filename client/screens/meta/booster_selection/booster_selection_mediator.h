#pragma once

#include "client/framework/screen/screen_mediator.h"
#include "client/screens/meta/booster_selection/booster_chose_event.h"
#include "client/screens/meta/top_bar/top_bar_gold_view_controller.h"

namespace Game::Screens {

/// The screen before a match. It shows the player's gold, and takes the chosen booster on to matchmaking.
class BoosterSelectionMediator final : public ScreenMediator {
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }
    void ShowGold();
    void OnBoosterChose(const BoosterChoseEvent& event);

    RECORD(BoosterSelectionMediator, ScreenMediator);
    FIELD(Handle<TopBarGoldViewController>, _topBarGold);
};

} // namespace Game::Screens
