#include "client/board_view/effects/thunder_bolt_vfx_view_controller.h"

#include "platform/engine/render/camera.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Gameplay {
namespace {

constexpr Vector2 CloudInViewport{0.5f, 0.8f};
/// The drawing points up, and is this many units long.
constexpr float DrawnAngle = 90;
constexpr float DrawnLength = 13;

} // namespace

void ThunderBoltVfxViewController::OnParticleViewInitialized() {
    const Vector2 toCloud = Camera::Main(GetEngine()).ViewportToWorld(CloudInViewport) - GetEntity().position().Value;
    Object().SetLocalRotation(toCloud.Angle() - DrawnAngle);
    Object().SetLocalScale({1, toCloud.Length() / DrawnLength});
}

} // namespace Game::Gameplay
