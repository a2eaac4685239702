#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"

namespace Game::Facebook {

/// Once, when the home screen is made: advises a player who is not logged in to save the progress with Facebook, at
/// most once a day and only at two moments of the tutorial's end.
class HomeFacebookLoginAdvisorMediator final : public BaseMediator {
    void OnCreate() override;

    RECORD(HomeFacebookLoginAdvisorMediator, BaseMediator);
};

} // namespace Game::Facebook
