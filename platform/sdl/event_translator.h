#pragma once

#include <optional>

#include <SDL.h>

#include "platform/engine/backend/bitmap.h"
#include "platform/engine/backend/events.h"

namespace Platform::Sdl {

/// A window in the points that the mouse is measured in, and in pixels; they differ on a high-DPI desktop.
struct WindowSize {
    Engine::PixelSize Points;
    Engine::PixelSize Pixels;
};

/// Turns SDL's events into the engine's.
class EventTranslator {
public:
    /// None for an event that means nothing to the engine.
    std::optional<Engine::BackendEvent> Translate(const SDL_Event& event, const WindowSize& window);

private:
    std::optional<Engine::BackendEvent> WindowChange(const SDL_WindowEvent& event);

    bool _isMinimised = false;
};

} // namespace Platform::Sdl
