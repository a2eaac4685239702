/*
 * Remembers the entity that a view is bound to, and despawns the view's object at once or after a
 * delay.
 */
#include "client/board_view/views/base_view_controller.h"

#include "platform/engine/pool/object_pool.h"

namespace Game::Gameplay {

void BaseViewController::InitializeView(Contexts&, GameEntity entity) {
    _entity = entity;
}

void BaseViewController::Dispose(float delay) {
    Despawn(Object(), Seconds(delay));
}

void BaseViewController::Disappear() {
    Despawn(Object());
}

} // namespace Game::Gameplay
