#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"

namespace Game::Screens {

/// Brings in the widgets below its parent, one after another, when the screen has loaded.
class GameStartAnimationMediator final : public BaseMediator {
    void OnStart() override;

    RECORD(GameStartAnimationMediator, BaseMediator);
};

} // namespace Game::Screens
