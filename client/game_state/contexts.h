#pragma once

#include "client/game_state/game_context.h"
#include "client/game_state/input_context.h"

namespace Game::Gameplay {

/// The entities of one match, as the player sees it.
class Contexts final : public Ecs::IContexts {
public:
    GameContext game;
    InputContext input;

    std::vector<Ecs::ContextBase*> allContexts() override { return {&game, &input}; }
};

} // namespace Game::Gameplay
