#pragma once

#include "client/game_state/gameplay_namespace.h"

namespace Game::Gameplay {

class Contexts;
class GameEntity;

/// A part of a view that follows one component of the view's entity.
class IEventListener {
public:
    /// Begins to follow the entity, and shows its present value at once.
    virtual void RegisterListeners(GameEntity entity, Contexts& contexts) = 0;

protected:
    ~IEventListener() = default;
};

} // namespace Game::Gameplay
