#include "client/board_view/views/pool_mediator.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/scene/scene_object.h"

namespace Game::Gameplay {

ObjectPool* PoolMediator::GetPool(PoolTypes type) {
    const auto entry = _poolsByType.find(type);
    return entry == _poolsByType.end() ? nullptr : entry->second.Find();
}

void PoolMediator::AfterRead() const {
    for (const PoolTypeHolder& row : _pools) {
        if (std::ranges::count(_pools, row.PoolType, &PoolTypeHolder::PoolType) > 1) {
            throw std::invalid_argument(fmt::format("The pool type {} has more than one row.", row.PoolType));
        }
    }
}

/// Once a pool has built its views, its object is switched off: a frame then passes over the views at rest without
/// looking at each of them, and there are hundreds.
void PoolMediator::OnCreate() {
    for (const PoolTypeHolder& row : _pools) {
        SceneObject& holder = Object().CreateChild(ToString(row.PoolType));
        _poolsByType.emplace(row.PoolType, holder.Add<ObjectPool>(row.Template, row.Preload));
        holder.SetActive(false);
    }
}

} // namespace Game::Gameplay
