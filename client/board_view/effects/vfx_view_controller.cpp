/*
 * Runs an effect's hook after the base set-up, so that the hook can already read the entity's
 * components.
 */
#include "client/board_view/effects/vfx_view_controller.h"

namespace Game::Gameplay {

void VfxViewController::InitializeView(Contexts& contexts, GameEntity entity) {
    BaseViewController::InitializeView(contexts, entity);
    OnParticleViewInitialized();
}

void VfxViewController::OnSpawn() {
    if (_isAutoDispose) Dispose(_autoDisposeDuration);
}

} // namespace Game::Gameplay
