#pragma once

namespace Platform::Engine {

/// What the graphics card says of itself: 0 where it says nothing, as a window drawn in software does.
struct GraphicsCard {
    int VendorId = 0;
    int MemoryMegabytes = 0;
    /// The longest side of a texture, in pixels.
    int MaxTextureSize = 0;
};

} // namespace Platform::Engine
