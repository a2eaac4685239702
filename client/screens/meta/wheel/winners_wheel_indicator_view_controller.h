#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Screens {

/// The pointer, which every passing slot flicks aside.
class WinnersWheelIndicatorViewController final : public Component {
public:
    /// There and back within the time.
    void Tilt(float degrees, float seconds) {
        _tilt.Kill();
        _tilt = Sequence(*this)
                    .Append(TweenRotation(*this, degrees, seconds / 2))
                    .Append(TweenRotation(*this, 0, seconds / 2));
        _tick->Play();
    }

private:
    RECORD(WinnersWheelIndicatorViewController, Component);
    FIELD(Handle<AudioSource>, _tick);

    Tween _tilt;
};

} // namespace Game::Screens
