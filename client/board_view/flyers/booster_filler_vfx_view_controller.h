#pragma once

#include "client/board_view/flyers/flyer_mediators.h"
#include "client/board_view/flyers/sided_flyer_view_controller.h"

namespace Game::Gameplay {

/// A charge that drops out of its piece, and then shoots to a booster bar.
class BoosterFillerVfxViewController final : public SidedFlyerViewController {
public:
    void InitializeView(Contexts& contexts, GameEntity entity) override;

private:
    Tween WakeUp(float delay);
    void Fly(Vector2 destination, bool isDestroyedByRival);

    RECORD(BoosterFillerVfxViewController, SidedFlyerViewController);
    FIELD(Handle<BoosterFillerVfxMediator>, _boosterFillerVfxMediator);
};

} // namespace Game::Gameplay
