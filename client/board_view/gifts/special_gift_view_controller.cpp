/*
 * Shows or hides the whole glow, and turns its two parts in each frame.
 */
#include "client/board_view/gifts/special_gift_view_controller.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Gameplay {
namespace {

// In degrees per second.
constexpr float SmallGlowRotationSpeed = 20;
constexpr float BigGlowRotationSpeed = -10;

} // namespace

void SpecialGiftViewController::ToggleAnimation(bool isEnabled) {
    Object().SetActive(isEnabled);
}

void SpecialGiftViewController::OnFrame() {
    // Scaling by the frame's time keeps the speed the same at any frame rate: 0.1 seconds turn the
    // small glow by 2 degrees and the big one by -1.
    const float seconds = GetEngine().Time().Delta();
    _smallGlow->SetLocalRotation(_smallGlow->LocalRotation() + SmallGlowRotationSpeed * seconds);
    _bigGlow->SetLocalRotation(_bigGlow->LocalRotation() + BigGlowRotationSpeed * seconds);
}

} // namespace Game::Gameplay
