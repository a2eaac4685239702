/*
 * Compiles the two shared reactive bases once, and lets a board event reach its system only while
 * it is current, active and of that system's type.
 */
#include "client/match/simulation/visual_system.h"

template class Platform::Ecs::ReactiveSystem<Game::Gameplay::GameContext>;
template class Platform::Ecs::ReactiveSystem<Game::Gameplay::InputContext>;

namespace Game::Gameplay {

bool BaseProcessBoardEventSystem::Filter(GameEntity entity) {
    return entity.isCurrentBoardEvent() && entity.isActive() && entity.boardEvent().Type == _eventType &&
           BoardEventFilter(entity);
}

void BaseProcessBoardEventSystem::Execute(Entities entities) {
    ProcessBoardEvent(entities.front());
}

} // namespace Game::Gameplay
