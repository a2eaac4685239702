#pragma once

#include "client/game_state/contexts.h"
#include "platform/engine/task/task.h"

namespace Game::Gameplay::SceneViewService {

/// Gives an entity the view that its `PoolType` or `Asset` names: a pooled one at once, the other in a later frame.
/// A view that cannot be made is logged. The owner must end no later than the contexts.
Task LoadAsset(const Owner& owner, Contexts& contexts, GameEntity entity, Handle<IPoolMediator> poolMediator);

} // namespace Game::Gameplay::SceneViewService
