#pragma once

#include <map>
#include <vector>

#include "client/framework/view/base_mediator.h"
#include "client/game_state/views/i_pool_mediator.h"
#include "platform/engine/pool/object_pool.h"

namespace Game::Gameplay {

/// One row of the table of pools.
struct PoolTypeHolder {
    RECORD(PoolTypeHolder);
    FIELD(PoolTypes, PoolType);
    FIELD(Platform::Engine::Template, Template);
    /// How many views are built with the scene, so that none has to be built during play.
    FIELD(int, Preload);
};

/// Makes a pool below its object for each row of its table.
class PoolMediator final : public BaseMediator, public IPoolMediator {
public:
    ObjectPool* GetPool(PoolTypes type) override;

private:
    /// Throws for a kind with two rows.
    void AfterRead() const;
    void OnCreate() override;

    RECORD(PoolMediator, BaseMediator);
    FIELD(std::vector<PoolTypeHolder>, _pools);

    std::map<PoolTypes, Handle<ObjectPool>> _poolsByType;
};

} // namespace Game::Gameplay
