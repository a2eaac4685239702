#pragma once

#include <string_view>

#include "platform/engine/backend/backend.h"
#include "platform/engine/render/atlas.h"
#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/text/glyph_cache.h"

namespace Platform::Engine {

class Engine;

/// Draws an engine's scenes. Stepping the engine never does: whoever wants to see a frame calls `Draw`.
class Renderer {
public:
    Renderer(Engine& engine, IDisplay& display, IRasterizer& rasterizer);

    /// Builds a frame and shows it. An exception in one component is logged, and the rest is still drawn.
    void Draw();
    /// Only builds it; good until the next frame.
    std::span<const Batch> Build();

    /// Gets a sprite ready in the background, so that its first use costs nothing. Free without a window.
    void Warm(const Sprite& sprite) { _sprites.Warm(sprite); }
    /// The same for every drawing in a folder of assets/sprites.
    void WarmFolder(std::string_view folder);

    const Atlas& GetAtlas() const { return _atlas; }

private:
    /// Every running drawable of the shown objects, in tree order.
    void DrawShown();

    Engine& _engine;
    IDisplay& _display;
    Atlas _atlas;
    SpriteCache _sprites;
    GlyphCache _glyphs;
    DrawList _list;
};

} // namespace Platform::Engine
