#pragma once

#include "client/board_view/flyers/flyer_view_controller.h"
#include "platform/engine/assets/template.h"
#include "platform/engine/render/sprite_renderer.h"

namespace Game::Gameplay {

/// A propeller on its way to the piece on which it explodes.
class FlyablePropellerController final : public FlyerViewController {
public:
    void InitializeView(Contexts& contexts, GameEntity entity) override;

private:
    void OnLoaded() override;
    void Explode();

    RECORD(FlyablePropellerController, FlyerViewController);
    FIELD(Handle<SpriteRenderer>, _spriteRenderer);
    /// It has no entity, so it must give itself back to its pool.
    FIELD(Template, _explosion);
};

} // namespace Game::Gameplay
