#pragma once

#include "client/game_state/gameplay_namespace.h"
#include "client/game_state/views/pool_types.h"

namespace Platform::Engine {
class ObjectPool;
}

namespace Game::Gameplay {

/// The component that owns the pools of a match's views.
class IPoolMediator {
public:
    /// Null when there is no pool of that kind.
    virtual ObjectPool* GetPool(PoolTypes type) = 0;

protected:
    ~IPoolMediator() = default;
};

} // namespace Game::Gameplay
