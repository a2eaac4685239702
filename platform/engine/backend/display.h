#pragma once

#include <memory>
#include <span>

#include "platform/engine/backend/bitmap.h"
#include "platform/engine/device/graphics_card.h"
#include "platform/engine/math/vector2.h"

namespace Platform::Engine {

/// A picture that triangles are filled from. It must not outlive its display.
class ITexture {
public:
    virtual ~ITexture() = default;

    virtual void Write(const Bitmap& part, PixelPoint corner) = 0;
};

struct Vertex {
    /// In the display's pixels, from its top left.
    Vector2 Position;
    /// Multiplies the texture.
    Pixel Tint;
    /// 0 to 1, from the texture's top left.
    Vector2 TexturePoint;
};

/// One draw call: triangles, three vertices each.
struct Batch {
    const ITexture* Texture = nullptr;
    std::span<const Vertex> Vertices;
};

/// Where frames go.
class IDisplay {
public:
    virtual ~IDisplay() = default;

    virtual PixelSize Size() const = 0;
    /// Whether someone watches it live. If so, a slightly soft frame now is better than a perfect one late.
    virtual bool IsLive() const = 0;
    virtual std::unique_ptr<ITexture> CreateTexture(PixelSize size) = 0;
    /// Shows the batches, in order, over a plain ground.
    virtual void Present(Pixel ground, std::span<const Batch> batches) = 0;
    virtual GraphicsCard Card() const { return {}; }
};

} // namespace Platform::Engine
