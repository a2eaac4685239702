#pragma once

#include "client/framework/view/base_mediator.h"
#include "client/screens/meta/top_bar/top_bar_gold_view_controller.h"
#include "client/screens/meta/top_bar/top_bar_trophy_view_controller.h"

namespace Game::Screens {

/// Keeps the top bar true to what the user owns.
class HomeEconomyMediator final : public BaseMediator {
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }
    void ShowAmounts();

    RECORD(HomeEconomyMediator, BaseMediator);
    FIELD(Handle<TopBarGoldViewController>, _goldViewController);
    FIELD(Handle<TopBarTrophyViewController>, _trophyViewController);
};

} // namespace Game::Screens
