#pragma once

#include <memory>

#include "platform/engine/math/vector2.h"

namespace Platform::Engine {

/// One touch, from going down to lifting, in logical screen pixels. The mouse is a finger too.
struct Finger {
    /// The lowest number that no other finger on the screen had when this one went down.
    int Index = 0;
    Vector2 StartPosition;
    Vector2 Position;
    /// The movement in this frame.
    Vector2 Delta;
    /// Pixels per second, smoothed over the last few frames.
    Vector2 Velocity;
    /// Seconds since it went down.
    float Age = 0;
    bool IsDown = true;
    bool IsOverUi = false;
    bool StartedOverUi = false;

    /// The movement since it went down.
    Vector2 TotalDelta() const { return Position - StartPosition; }
};

/// Follows its finger from frame to frame, and keeps the last values once it has lifted.
using SharedFinger = std::shared_ptr<const Finger>;

} // namespace Platform::Engine
