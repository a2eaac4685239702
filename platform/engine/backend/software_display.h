#pragma once

#include <chrono>

#include "platform/engine/backend/display.h"

namespace Platform::Engine {

/// Paints frames into memory by a graphics card's rules: the same pixel centres, edges, filtering and blending.
/// SDL's own software renderer snaps vertices to pixels and does not filter, so its frames would not match a window's.
class SoftwareDisplay : public IDisplay {
public:
    explicit SoftwareDisplay(PixelSize size) : _size(size) {}

    PixelSize Size() const override { return _size; }
    bool IsLive() const override { return _isLive; }
    std::unique_ptr<ITexture> CreateTexture(PixelSize size) override;
    void Present(Pixel ground, std::span<const Batch> batches) override;

    void SetLive(bool isLive) { _isLive = isLive; }
    void Resize(PixelSize size) { _size = size; }
    /// The last frame presented.
    const Bitmap& Picture() const;
    /// The processor time spent so far filling its textures: in a window, the graphics driver's work.
    std::chrono::nanoseconds TextureWriteTime() const { return _textureWriteTime; }

private:
    PixelSize _size;
    bool _isLive = false;
    Bitmap _picture;
    std::chrono::nanoseconds _textureWriteTime{};
};

} // namespace Platform::Engine
