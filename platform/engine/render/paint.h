#pragma once

#include "platform/core/enumeration.h"
#include "platform/engine/math/color.h"

namespace Platform::Engine {

ENUMERATION(BlendMode, Normal, Additive);

/// How a sprite is coloured.
struct Paint {
    Color Tint = Color::White();
    /// 1 is the sprite's own colours, 0 its grey copy.
    float Saturation = 1;
    BlendMode Blend = BlendMode::Normal;
    /// Stretches the picture that was warmed, in place of making one for each size that it passes through.
    bool IsFleeting = false;
};

} // namespace Platform::Engine
