#pragma once

#include "client/board_view/views/base_view_controller.h"

namespace Game::Gameplay {

/// The view of an effect that plays by itself, and the base of those that do more.
class VfxViewController : public BaseViewController {
public:
    void InitializeView(Contexts& contexts, GameEntity entity) override;

protected:
    /// The view has its entity. The entity's listeners are bound after this.
    virtual void OnParticleViewInitialized() {}

private:
    void OnSpawn() override;

    RECORD(VfxViewController, BaseViewController);
    /// For an effect without an entity, which nothing else would give back to its pool.
    FIELD(bool, _isAutoDispose);
    FIELD(float, _autoDisposeDuration);
};

} // namespace Game::Gameplay
