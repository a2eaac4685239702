#pragma once

#include "client/board_view/effects/vfx_view_controller.h"

namespace Game::Gameplay {

/// A bolt that stands on the struck piece, turned and stretched to reach the thundercloud.
class ThunderBoltVfxViewController final : public VfxViewController {
private:
    void OnParticleViewInitialized() override;

    RECORD(ThunderBoltVfxViewController, VfxViewController);
};

} // namespace Game::Gameplay
