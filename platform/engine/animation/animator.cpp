/*
 * Starts the initial clip on being enabled, unless one is playing, and looks its name up in
 * AfterRead, so that an unknown one throws there.
 */
#include "platform/engine/animation/animator.h"

#include <utility>

namespace Platform::Engine {

void Animator::AfterRead() const {
    if (_initial) ClipNamed(*_initial);
}

void Animator::OnEnable() {
    if (_initial && !IsPlaying()) Play(*_initial);
}

void Animator::OnDespawn() {
    ResetTriggers();
    Clear();
}

void Animator::Advance(float seconds) {
    // Emptied before playing, so a trigger fires once.
    if (const Clip* clip = std::exchange(_triggered, nullptr)) Play(clip->Name());
    ClipPlayer::Advance(seconds);
}

} // namespace Platform::Engine
