#pragma once

#include "client/board_view/effects/vfx_view_controller.h"

namespace Game::Gameplay {

/// A spark that darts from a lightning to a piece, and draws an arc behind it.
class LightningRayVfxViewController final : public VfxViewController {
private:
    void OnParticleViewInitialized() override;
    void OnLateFrame() override;

    RECORD(LightningRayVfxViewController, VfxViewController);
    /// All that shows, once it has set out.
    FIELD(Handle<SceneObject>, _body);
    /// A drawing one unit long that leads to the right. It is turned and stretched to reach back to the start.
    FIELD(Handle<SceneObject>, _arc);

    Vector2 _start;
};

} // namespace Game::Gameplay
