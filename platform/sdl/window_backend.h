#pragma once

#include <memory>
#include <string>

#include "platform/engine/backend/backend.h"

namespace Platform::Sdl {

/// A resizable window on the desktop. While it exists, SIGINT and SIGTERM arrive as a `QuitEvent`.
class WindowBackend final : public Engine::IBackend {
public:
    /// Throws, with a message of one line, when there is no display.
    explicit WindowBackend(const std::string& title);
    ~WindowBackend() override;

    void SetIcon(const Engine::Bitmap& icon);

    Engine::IDisplay& Display() override;
    Engine::IRasterizer& Rasterizer() override;
    Engine::IAudioOutput& Audio() override;

    std::optional<Engine::BackendEvent> PollEvent() override;
    void SetTextInput(bool isOn) override;

    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    void OpenUrl(const std::string& url) override;
    void SetVerticalSync(bool isOn) override;
    void SetKeepAwake(bool isOn) override;

private:
    /// Keeps SDL out of this header.
    struct Parts;

    std::unique_ptr<Parts> _parts;
};

} // namespace Platform::Sdl
