#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"

namespace Game::Gameplay {

/// Plays its object's sound as the pieces of a shuffle set off.
class ShuffleSound final : public BaseMediator {
private:
    void OnCreate() override;
    Task Play();

    RECORD(ShuffleSound, BaseMediator);
};

} // namespace Game::Gameplay
