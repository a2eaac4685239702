/*
 * Hands out scripted events first in, first out, and writes the last drawn picture to a PNG file.
 */
#include "platform/sdl/headless_backend.h"

#include "platform/core/file.h"
#include "platform/engine/render/screen.h"

namespace Platform::Sdl {

HeadlessBackend::HeadlessBackend()
    : _display({static_cast<int>(Engine::ScreenSize.X), static_cast<int>(Engine::ScreenSize.Y)}) {}

std::optional<Engine::BackendEvent> HeadlessBackend::PollEvent() {
    if (_events.empty()) return std::nullopt;
    // Moved out before `pop_front`, which destroys the element.
    Engine::BackendEvent event = std::move(_events.front());
    _events.pop_front();
    return event;
}

void HeadlessBackend::Send(Engine::BackendEvent event) {
    _events.push_back(std::move(event));
}

void HeadlessBackend::SavePng(const std::filesystem::path& file) const {
    // Encoding finishes before the file is replaced, so an encoder that throws leaves the old file
    // alone.
    ReplaceFile(file, _rasterizer.EncodePng(Picture()));
}

} // namespace Platform::Sdl
