#pragma once

#include <optional>
#include <string>

#include "platform/engine/audio/audio_output.h"
#include "platform/engine/backend/display.h"
#include "platform/engine/backend/events.h"
#include "platform/engine/backend/rasterizer.h"

namespace Platform::Engine {

/// All that the engine asks of the machine: a window, or its headless stand-in. It outlives the engine.
class IBackend {
public:
    virtual ~IBackend() = default;

    virtual IDisplay& Display() = 0;
    virtual IRasterizer& Rasterizer() = 0;
    virtual IAudioOutput& Audio() = 0;

    /// The oldest event not yet taken.
    virtual std::optional<BackendEvent> PollEvent() = 0;
    /// Switches `TextEvent`s, and the system's input method, on or off.
    virtual void SetTextInput(bool isOn) = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void SetVerticalSync(bool isOn) = 0;
    virtual void SetKeepAwake(bool isOn) = 0;
};

} // namespace Platform::Engine
