/*
 * Connects the home screen's ladder buttons and summary view to the game's services. It adds no
 * public members: lifecycle callbacks, events and taps drive it.
 */
#pragma once

#include <string_view>
#include <vector>

#include "client/framework/view/base_mediator.h"
#include "client/ladder/home_button/ladder_home_button_view_controller.h"
#include "platform/engine/ui/controls/button.h"

namespace Game::Ladder {

/// The home screen's way to the ladder, which also sums it up.
class LadderHomeButtonMediator final : public BaseMediator {
    void OnStart() override { InitializeView(); }
    void OnEnable() override;
    void OnDisable() override;

    void InitializeView();
    void OpenLadder(std::string_view source);

    RECORD(LadderHomeButtonMediator, BaseMediator);
    FIELD(Handle<LadderHomeButtonViewController>, _viewController);
    FIELD(std::vector<Handle<Button>>, _openLadderButtons);
    FIELD(Handle<Button>, _claimMultipleRewardsButton);

    // Written by InitializeView and read by OpenLadder, so it matches what the view last showed.
    int _numOfUnclaimedRewards = 0;
};

} // namespace Game::Ladder
