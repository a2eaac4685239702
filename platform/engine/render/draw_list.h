#pragma once

#include <span>
#include <string_view>

#include "platform/engine/backend/rasterizer.h"
#include "platform/engine/math/affine.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/render/paint.h"
#include "platform/engine/render/sort_order.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/triangle_queue.h"

namespace Platform::Engine {

class GlyphCache;
class SpriteCache;
struct TextLayout;
struct TextPaint;

/// One rung of a strip.
struct StripPoint {
    Vector2 Left;
    Vector2 Right;
    /// The place in the sprite, from 0 at its left edge to 1 at its right.
    float Along = 0;
    Color Tint = Color::White();
};

/// Puts a value back as it was when its scope ends.
template <class Value>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(Value& place, Value value) : _place(place), _outer(place) { _place = value; }
    ScopedValue(const ScopedValue&) = delete;
    ~ScopedValue() { _place = _outer; }

private:
    Value& _place;
    Value _outer;
};

/// What one frame shows. Every `toScreen` leads from the caller's own coordinates to the logical screen.
class DrawList {
public:
    DrawList(SpriteCache& sprites, GlyphCache& glyphs);

    /// Empties the list, keeping its memory.
    void Begin(PixelSize display, const Affine& worldToScreen);
    /// The frame in drawing order; good until the next `Begin`.
    std::span<const Batch> End();

    /// The main camera's view.
    const Affine& WorldToScreen() const { return _worldToScreen; }

    /// Gives what is added, while the result lives, its place in the drawing order.
    ScopedValue<SortOrder> Sorted(SortOrder order);
    /// Cuts what is added, while the result lives, to a part of the logical screen, within any outer clip.
    ScopedValue<Rect> Clipped(const Rect& area);
    /// Cuts all that this frame has on a layer, whether added before or after.
    void ClipLayer(SortingLayer layer, const Rect& area);

    /// Stretches a sprite over `area`.
    void AddSprite(const Sprite& sprite, const Affine& toScreen, const Rect& area, const Paint& paint = {});
    /// Stretches a sprite's middle only. Borders that do not fit shrink, and stay round.
    void AddSliced(const Sprite& sprite, const Affine& toScreen, const Rect& area, const Paint& paint = {},
                   float borderScale = 1);
    void AddRectangle(const Affine& toScreen, const Rect& area, const Paint& paint);
    /// Lays a sprite along a ribbon, such as a trail.
    void AddStrip(const Sprite& sprite, const Affine& toScreen, std::span<const StripPoint> points,
                  BlendMode blend = BlendMode::Normal);
    void AddText(const TextLayout& text, const Affine& toScreen, const TextPaint& paint);
    /// Has characters made ahead, with and without their outline, at each size from `smallest` to `largest` in the
    /// caller's own units, so that a text which later shows them costs no frame more.
    void WarmGlyphs(FontWeight weight, std::u32string_view characters, const Affine& toScreen, float smallest,
                    float largest, float outlineWidth);

private:
    void PaintSprite(const Sprite& sprite, float density, const Paint& paint, auto addShape);
    void AddOutlines(const TextLayout& text, const Affine& toDisplay, float width, Vector2 offset, Color color);
    void AddFaces(const TextLayout& text, const Affine& toDisplay, const TextPaint& paint);
    bool IsInSight(const Affine& toDisplay, const Rect& area) const;
    void AddQuad(const ITexture& texture, const Affine& toDisplay, const Rect& area, const Rect& texturePart,
                 Pixel bottomTint, Pixel topTint);

    SpriteCache& _sprites;
    GlyphCache& _glyphs;
    TriangleQueue _triangles;
    Affine _screenToDisplay;
    /// Display pixels to a logical one.
    float _screenDensity = 1;
    Affine _worldToScreen;
    SortOrder _order;
    /// In the display's pixels.
    Rect _clip;
};

} // namespace Platform::Engine
