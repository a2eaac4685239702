#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/animation/clip_player.h"

namespace Platform::Engine {

/// Plays clips as states: the initial one whenever it is switched on, and others when they are triggered.
/// Give it a child to move, so that tweens on the object above do not fight it.
class Animator final : public ClipPlayer {
public:
    /// Plays the clip of that name in the next frame in which it is running. Of several triggers the last one wins.
    void SetTrigger(std::string_view clip) { _triggered = &ClipNamed(clip); }
    void ResetTriggers() { _triggered = nullptr; }

private:
    void AfterRead() const;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDespawn() override;
    void Advance(float seconds) override;

    RECORD(Animator, ClipPlayer);
    FIELD(std::optional<std::string>, _initial);

    const Clip* _triggered = nullptr;
};

} // namespace Platform::Engine
