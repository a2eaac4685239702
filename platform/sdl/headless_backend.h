#pragma once

#include <deque>
#include <filesystem>
#include <vector>

#include "platform/engine/backend/backend.h"
#include "platform/engine/backend/software_display.h"
#include "platform/sdl/sdl_rasterizer.h"
#include "platform/sdl/silent_audio.h"

namespace Platform::Sdl {

/// The machine of tests and tools: no window, scripted events, and no cost until a frame is drawn.
class HeadlessBackend : public Engine::IBackend {
public:
    HeadlessBackend();

    Engine::IDisplay& Display() override { return _display; }
    Engine::IRasterizer& Rasterizer() override { return _rasterizer; }
    SilentAudio& Audio() override { return _audio; }

    std::optional<Engine::BackendEvent> PollEvent() override;
    void SetTextInput(bool isOn) override { _isTextInputOn = isOn; }

    std::string Clipboard() const override { return _clipboard; }
    void SetClipboard(const std::string& text) override { _clipboard = text; }
    void OpenUrl(const std::string& url) override { _openedUrls.push_back(url); }
    void SetVerticalSync(bool) override {}
    void SetKeepAwake(bool) override {}

    /// Queues an event for the next frame.
    void Send(Engine::BackendEvent event);
    bool IsTextInputOn() const { return _isTextInputOn; }
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

    /// Sets the size of the frames to come; at first it is the logical screen's.
    void Resize(Engine::PixelSize size) { _display.Resize(size); }
    /// For measuring: sprites are then warmed and made on a second thread, as in a window. Set it before the engine
    /// starts.
    void SetLive(bool isLive) { _display.SetLive(isLive); }
    /// The last frame drawn.
    const Engine::Bitmap& Picture() const { return _display.Picture(); }
    void SavePng(const std::filesystem::path& file) const;
    /// See `SoftwareDisplay::TextureWriteTime`.
    std::chrono::nanoseconds TextureWriteTime() const { return _display.TextureWriteTime(); }

private:
    Engine::SoftwareDisplay _display;
    SdlRasterizer _rasterizer;
    SilentAudio _audio;
    std::deque<Engine::BackendEvent> _events;
    bool _isTextInputOn = false;
    std::string _clipboard;
    std::vector<std::string> _openedUrls;
};

} // namespace Platform::Sdl
