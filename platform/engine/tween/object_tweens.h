#pragma once

#include "platform/engine/tween/tween.h"

namespace Platform::Engine {

// Tweens of any scene object's placement. The object owns them.

/// In the world.
Tween TweenPosition(TweenTarget target, Vector2 to, float seconds);
Tween TweenPositionX(TweenTarget target, float to, float seconds);
Tween TweenPositionY(TweenTarget target, float to, float seconds);
Tween TweenLocalPosition(TweenTarget target, Vector2 to, float seconds);
Tween TweenLocalPositionX(TweenTarget target, float to, float seconds);
Tween TweenLocalPositionY(TweenTarget target, float to, float seconds);

/// Along a cubic Bézier curve in the world, from where the object is. Only the ease changes its speed.
Tween TweenAlongCurve(TweenTarget target, Vector2 firstControl, Vector2 secondControl, Vector2 to, float seconds);

Tween TweenScale(TweenTarget target, Vector2 to, float seconds);
Tween TweenScale(TweenTarget target, float to, float seconds);
/// The local angle, which is never wrapped: from 0 to 720 is two full turns.
Tween TweenRotation(TweenTarget target, float degrees, float seconds);

struct Punch {
    /// Swings per second; there is at least one.
    int Vibrato = 10;
    /// How far it swings back past its rest, from 0 to 1.
    float Elasticity = 1;
};

/// Swells by `amount` and swings back to the scale it had.
Tween PunchScale(TweenTarget target, float amount, float seconds, Punch punch = {});

struct Shake {
    /// Jolts per second; there are at least two.
    int Vibrato = 10;
    /// How many degrees a jolt may stray from straight back. At 0 a position shakes from side to side.
    float Randomness = 90;
};

// Shakes fade out, and end where they began.

Tween ShakePosition(TweenTarget target, Vector2 strength, float seconds, Shake shake = {});
Tween ShakeRotation(TweenTarget target, float degrees, float seconds, Shake shake = {});

} // namespace Platform::Engine
