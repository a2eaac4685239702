#pragma once

#include <string>
#include <string_view>

#include "client/game_state/game_context.h"

namespace Game::Gameplay {
inline namespace FrameworkEventExtensions {

/// Fires a named event after `delay` seconds of the board's time, unless the entity is destroyed first.
inline GameEntity CreateDelayedEvent(GameContext& context, std::string_view eventName, Payload event, float delay) {
    const GameEntity entity = context.CreateEntity();
    entity.AddDelayedFrameworkEvent(std::string(eventName), std::move(event));
    entity.AddDelay(delay);
    return entity;
}

} // namespace FrameworkEventExtensions
} // namespace Game::Gameplay
