#pragma once

#include "client/board_view/views/i_event_listener.h"
#include "client/game_state/game_context.h"
#include "platform/engine/scene/component.h"

namespace Game::Gameplay {

/// The base of a component that follows an entity. It stops when its view goes back to the pool, since the entity may
/// live on with another view.
class EntityListener : public Component, public IEventListener, public virtual Ecs::Listener {
protected:
    void OnDespawn() override { StopListening(); }

private:
    RECORD(EntityListener, Component);
};

} // namespace Game::Gameplay
