/*
 * Flies a spark from its entity's position to the destination, with an arc stretched back to the
 * start.
 */
#include "client/board_view/effects/lightning_ray_vfx_view_controller.h"

#include "client/app/data/vfx_variables.h"
#include "client/board_view/pieces/dispose_delays.h"
#include "platform/engine/tween/object_tweens.h"

namespace Game::Gameplay {

void LightningRayVfxViewController::OnParticleViewInitialized() {
    const GameEntity ray = GetEntity();
    _start = ray.position().Value;
    Object().SetWorldPosition(_start);
    // Hidden until the tween starts, so nothing shows during the entity's delay.
    _body->SetActive(false);

    const float duration = Containers::VfxVariables::Instance(GetEngine()).LightningRayFlyDuration;
    TweenPosition(*this, ray.destinationPosition().Value.Flat(), duration)
        .Delay(PieceExtensions::GetDelay(ray))
        .OnStart([this] { _body->SetActive(true); });
}

void LightningRayVfxViewController::OnLateFrame() {
    // Redone as the spark moves: from (0, 0) to (3, 4), back is (-3, -4) and the arc is 5 long.
    const Vector2 back = _start - Object().WorldPosition();
    _arc->SetLocalRotation(back.Angle());
    _arc->SetLocalScale({back.Length(), 1});
}

} // namespace Game::Gameplay
