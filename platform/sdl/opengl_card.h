#pragma once

#include "platform/engine/device/graphics_card.h"

namespace Platform::Sdl {

/// Adds to what SDL tells of the card what the current OpenGL context tells: Mesa's drivers name the card's maker and
/// its memory, NVIDIA's only its memory. Without a context, or from any other driver, the card stays as it is.
Engine::GraphicsCard WithWhatOpenGlTells(Engine::GraphicsCard card);

} // namespace Platform::Sdl
