#pragma once

#include "platform/engine/device/graphics_card.h"

namespace Platform::Sdl {

/// Adds what the current desktop OpenGL context tells of the card: Mesa's drivers name its maker and its memory,
/// NVIDIA's only its memory. Without a context, or from any other driver, the card stays as it is.
Engine::GraphicsCard WithWhatOpenGlTells(Engine::GraphicsCard card);

} // namespace Platform::Sdl
