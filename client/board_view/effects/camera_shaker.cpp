#include "client/board_view/effects/camera_shaker.h"

#include "platform/engine/render/camera.h"
#include "platform/engine/tween/object_tweens.h"

namespace Game::Gameplay {
namespace {

constexpr int JoltsPerSecond = 26;

} // namespace

void CameraShaker::OnEnable() {
    // A shake ends where it began, so one that began in the middle of another would leave the camera astray.
    Camera* camera = Camera::FindMain(GetEngine());
    if (!camera || IsTweening(*camera)) return;

    ShakePosition(*camera, Vector2::All(_strength), _duration, {.Vibrato = JoltsPerSecond});
}

} // namespace Game::Gameplay
