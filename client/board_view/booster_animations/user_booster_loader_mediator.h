#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"

namespace Game::Gameplay {

/// Builds, below its object, the animations of the boosters that the two players have brought.
class UserBoosterLoaderMediator final : public BaseMediator {
    void OnStart() override { LoadPlayersBoosters(); }
    void LoadPlayersBoosters();

    RECORD(UserBoosterLoaderMediator, BaseMediator);
};

} // namespace Game::Gameplay
