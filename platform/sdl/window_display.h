#pragma once

#include <memory>

#include "platform/engine/backend/display.h"

struct SDL_Window;

namespace Platform::Sdl {

/// Shows frames in a window.
class WindowDisplay : public Engine::IDisplay {
public:
    /// Draws with the graphics card, or in software where there is no driver for one.
    static std::unique_ptr<WindowDisplay> Open(SDL_Window& window);

    bool IsLive() const final { return true; }
    virtual void SetVerticalSync(bool isOn) = 0;
};

} // namespace Platform::Sdl
