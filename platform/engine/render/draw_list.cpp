/*
 * Turns sprites, rectangles, ribbons and text into tinted, textured quads in the display's pixels
 * and queues them for one frame. `Begin` has to come first: it sets the letterbox transform, clip
 * and density that the drawing calls read, and `End` hands over the finished batches. Drawing
 * calls join the caller's transform with the letterbox, so culling, picture sizes and corners are
 * worked out in display pixels. Pictures come from the sprite and glyph caches at a density taken
 * from their size on the display, and each quad is queued with the order and clip then in force.
 */
#include "platform/engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/render/screen.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/text/glyph_cache.h"
#include "platform/engine/text/text_layout.h"
#include "platform/engine/text/text_style.h"

namespace Platform::Engine {
namespace {

/// By how much lengths grow, on average over the two axes.
float ScaleOf(const Affine& transform) {
    // The determinant is the growth in area, so its root is the mean growth in length: scales of 2
    // and 8 give 4. The letterbox flips y and makes the determinant negative, hence the absolute
    // value.
    return std::sqrt(std::abs(transform.AxisX.X * transform.AxisY.Y - transform.AxisX.Y * transform.AxisY.X));
}

/// `share` is how much of its colour the tint gives. Light that is added hides nothing, so it has no alpha.
Pixel ToTint(const Color& color, BlendMode blend = BlendMode::Normal, float share = 1) {
    // Colour is multiplied by alpha here, while `share` leaves alpha alone. White at alpha 0.5
    // with a share of 0.25 gives 0.125 in each colour and still 0.5 in alpha.
    const float strength = Clamp01(color.A) * share;
    return {Color::ToByte(color.R * strength), Color::ToByte(color.G * strength), Color::ToByte(color.B * strength),
            Color::ToByte(blend == BlendMode::Additive ? 0 : color.A)};
}

/// The four lines that cut one axis of a nine-sliced rectangle, as fractions of its length.
std::array<float, 4> Cuts(float nearBorder, float farBorder, float length) {
    // Borders of 24 in a length of 96 cut at 0, 0.25, 0.75 and 1.
    return {0, nearBorder / length, 1 - farBorder / length, 1};
}

Rect CellOf(const Rect& whole, std::span<const float, 4> columns, std::span<const float, 4> rows, int column, int row) {
    return Rect::FromCorners(whole.PointAt({columns[column], rows[row]}),
                             whole.PointAt({columns[column + 1], rows[row + 1]}));
}

bool HasInk(const PlacedGlyph& glyph) {
    // Spaces and the control characters below them have no picture to ask for.
    return glyph.Character > U' ' && glyph.FontSize > 0;
}

Rect Placed(const Rect& inFontSizes, const PlacedGlyph& glyph, Vector2 offset = {}) {
    // Glyph areas are measured in font sizes from the pen: at size 40, an offset of 0.1 moves the
    // glyph by 4 units.
    return Rect::FromCorners(glyph.Pen + (inFontSizes.Min() + offset) * glyph.FontSize,
                             glyph.Pen + (inFontSizes.Max() + offset) * glyph.FontSize);
}

/// Generous enough for any outline and shadow.
Rect SurroundingsOf(const PlacedGlyph& glyph) {
    return Placed({-1, -1, 3, 3}, glyph);
}

GlyphCache::Glyph GlyphOf(GlyphCache& glyphs, const TextLayout& text, const PlacedGlyph& glyph, float scale,
                          float outline) {
    // A shaped glyph is found by its own face and glyph id, any other by its character in the
    // text's weight.
    if (glyph.IsShaped) return glyphs.GetShaped(glyph.Face, glyph.GlyphId, glyph.FontSize * scale, outline);
    return glyphs.Get(text.Weight, glyph.Character, glyph.FontSize * scale, outline);
}

} // namespace

DrawList::DrawList(SpriteCache& sprites, GlyphCache& glyphs) : _sprites(sprites), _glyphs(glyphs) {}

void DrawList::Begin(PixelSize display, const Affine& worldToScreen) {
    // The clip and the density below are derived from this, so it must be set before them. The
    // clip starts as the letterboxed screen, which keeps drawing off the bars.
    _screenToDisplay = Letterbox(display);
    _worldToScreen = worldToScreen;
    _clip = _screenToDisplay.Bounds(ScreenRect);
    _triangles.Clear();
    _screenDensity = ScaleOf(_screenToDisplay);
    _sprites.BeginFrame(_screenDensity);
}

std::span<const Batch> DrawList::End() {
    return _triangles.Finish();
}

ScopedValue<SortOrder> DrawList::Sorted(SortOrder order) {
    // The order changes as soon as the result is made and goes back when it is destroyed, so the
    // caller must keep the result in a named variable.
    return {_order, order};
}

ScopedValue<Rect> DrawList::Clipped(const Rect& area) {
    // Intersecting with the clip in force means that a nested clip can only narrow it.
    return {_clip, _clip.Intersection(_screenToDisplay.Bounds(area))};
}

void DrawList::ClipLayer(SortingLayer layer, const Rect& area) {
    _triangles.ClipLayer(layer, _screenToDisplay.Bounds(area));
}

/// Below full saturation the grey copy goes first and covers what is behind; the colours are then added as light.
/// The sum is the exact mix of the two, also at soft edges and while fading.
void DrawList::PaintSprite(const Sprite& sprite, float density, const Paint& paint, auto addShape) {
    if (paint.Tint.A <= 0) return;
    const float saturation = Clamp01(paint.Saturation);
    if (saturation < 1) {
        // At a saturation of 0.25 the grey copy carries 0.75 of the colour with the full alpha,
        // and the coloured one then adds 0.25 with an alpha of 0.
        addShape(_sprites.Get(sprite, density, Colouring::Grey), ToTint(paint.Tint, paint.Blend, 1 - saturation));
    }
    if (saturation > 0) {
        // Without a grey copy beneath, the sprite is drawn just once and keeps the blend it was
        // given.
        const BlendMode blend = saturation < 1 ? BlendMode::Additive : paint.Blend;
        addShape(_sprites.Get(sprite, density), ToTint(paint.Tint, blend, saturation));
    }
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& toScreen, const Rect& area, const Paint& paint) {
    const Affine toDisplay = _screenToDisplay * toScreen;
    if (!sprite || !IsInSight(toDisplay, area)) return;

    const Vector2 stretch = area.Size() / sprite.Size();
    // A fleeting sprite keeps asking for the density given to the cache in `Begin`, whatever its
    // size now. For others, a sprite of 100 by 100 laid over 200 by 50 is stretched by 2 and 0.5,
    // which averages to 1.
    const float density = paint.IsFleeting ? _screenDensity : ScaleOf(toDisplay) * std::sqrt(stretch.X * stretch.Y);
    PaintSprite(sprite, density, paint, [&](const AtlasRegion& region, Pixel tint) {
        AddQuad(*region.Texture, toDisplay, area, region.Part, tint, tint);
    });
}

void DrawList::AddSliced(const Sprite& sprite, const Affine& toScreen, const Rect& area, const Paint& paint,
                         float borderScale) {
    // Emptiness is tested first because `Borders` throws on an empty sprite; `AddSprite` then
    // returns without drawing it.
    if (!sprite || sprite.Borders() == SliceBorders{}) return AddSprite(sprite, toScreen, area, paint);
    const Affine toDisplay = _screenToDisplay * toScreen;
    if (!IsInSight(toDisplay, area)) return;

    const SliceBorders& border = sprite.Borders();
    const auto fitting = [](float length, float borders) { return borders > 0 ? length / borders : INFINITY; };
    // One scale serves both axes, so corners keep their proportions. Borders of 30 and 30 in a
    // width of 40 shrink by 2/3 to 20 each and meet in the middle. An axis without borders gives
    // infinity and so sets no limit.
    const float scale = std::min({borderScale, fitting(area.Width, border.Left + border.Right),
                                  fitting(area.Height, border.Bottom + border.Top)});
    const auto columns = Cuts(border.Left * scale, border.Right * scale, area.Width);
    const auto rows = Cuts(border.Bottom * scale, border.Top * scale, area.Height);
    // The picture is cut at its unscaled borders, so each cell of the area shows the matching cell
    // of the sprite.
    const auto spriteColumns = Cuts(border.Left, border.Right, sprite.Size().X);
    const auto spriteRows = Cuts(border.Bottom, border.Top, sprite.Size().Y);

    // The density follows the borders and not the stretched middle.
    PaintSprite(sprite, ScaleOf(toDisplay) * scale, paint, [&](const AtlasRegion& region, Pixel tint) {
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const Rect cell = CellOf(area, columns, rows, column, row);
                // A missing border, or borders that use up the whole length, leave cells with
                // nothing to draw.
                if (cell.IsEmpty()) continue;
                const Rect part = CellOf(region.Part, spriteColumns, spriteRows, column, row);
                AddQuad(*region.Texture, toDisplay, cell, part, tint, tint);
            }
        }
    });
}

void DrawList::AddRectangle(const Affine& toScreen, const Rect& area, const Paint& paint) {
    const Affine toDisplay = _screenToDisplay * toScreen;
    if (paint.Tint.A <= 0 || !IsInSight(toDisplay, area)) return;

    const AtlasRegion& blank = _sprites.Blank();
    const Pixel tint = ToTint(paint.Tint, paint.Blend);
    AddQuad(*blank.Texture, toDisplay, area, blank.Part, tint, tint);
}

void DrawList::AddStrip(const Sprite& sprite, const Affine& toScreen, std::span<const StripPoint> points,
                        BlendMode blend) {
    if (!sprite || points.size() < 2) return;

    const Affine toDisplay = _screenToDisplay * toScreen;
    float widest = 0;
    for (const StripPoint& point : points) widest = std::max(widest, Distance(point.Left, point.Right));
    // The widest rung sets the density, so narrower ones shrink the picture. The sprite's height
    // lies across the ribbon: a rung of 48 on a sprite 96 high, at a scale of 2, gives 1.
    const AtlasRegion& region = _sprites.Get(sprite, ScaleOf(toDisplay) * widest / sprite.Size().Y);

    const auto corner = [&](const StripPoint& point, bool isLeft) {
        return Vertex{toDisplay.Apply(isLeft ? point.Left : point.Right), ToTint(point.Tint, blend),
                      region.Part.PointAt({Clamp01(point.Along), isLeft ? 1.0f : 0.0f})};
    };
    // Neighbouring quads share a rung, so the ribbon has no gaps; n points make n - 1 quads.
    for (std::size_t index = 1; index < points.size(); ++index) {
        const StripPoint& from = points[index - 1];
        const StripPoint& to = points[index];
        _triangles.Add(_order, *region.Texture, _clip,
                       {corner(from, true), corner(from, false), corner(to, false), corner(to, true)});
    }
}

void DrawList::AddText(const TextLayout& text, const Affine& toScreen, const TextPaint& paint) {
    const float alpha = Clamp01(paint.Tint.A);
    if (alpha == 0) return;

    // What lies under the faces fades faster than they do, or it would show through and turn them grey.
    const auto faded = [alpha](const Color& color) { return color.WithAlpha(color.A * alpha * alpha); };
    const Affine toDisplay = _screenToDisplay * toScreen;
    // The order is back to front: shadow, outline, faces, then inline sprites. The shadow is the
    // outlined shape moved by its offset. At a text alpha of 0.5, a solid shadow is down to 0.25.
    AddOutlines(text, toDisplay, paint.OutlineWidth, paint.ShadowOffset, faded(paint.ShadowColor));
    if (paint.OutlineWidth > 0) AddOutlines(text, toDisplay, paint.OutlineWidth, {}, faded(paint.OutlineColor));
    AddFaces(text, toDisplay, paint);
    for (const PlacedSprite& sprite : text.Sprites) {
        // This takes `toScreen`, as `AddSprite` applies the letterbox itself. Inline sprites fade
        // with the text but do not take its colour.
        AddSprite(sprite.Picture, toScreen, sprite.Area, {.Tint = Color::White().WithAlpha(alpha)});
    }
}

void DrawList::WarmGlyphs(FontWeight weight, std::u32string_view characters, const Affine& toScreen, float smallest,
                          float largest, float outlineWidth) {
    // Sizes are scaled just as when text is drawn, or the glyphs warmed would not be those asked
    // for later.
    const float scale = ScaleOf(_screenToDisplay * toScreen);
    _glyphs.Warm(weight, characters, smallest * scale, largest * scale, 0);
    if (outlineWidth > 0) _glyphs.Warm(weight, characters, smallest * scale, largest * scale, outlineWidth);
}

void DrawList::AddOutlines(const TextLayout& text, const Affine& toDisplay, float width, Vector2 offset, Color color) {
    if (color.A <= 0) return;

    const float scale = ScaleOf(toDisplay);
    const Pixel tint = ToTint(color);
    for (const PlacedGlyph& glyph : text.Glyphs) {
        if (!HasInk(glyph) || !IsInSight(toDisplay, SurroundingsOf(glyph))) continue;
        const auto shape = GlyphOf(_glyphs, text, glyph, scale, width);
        AddQuad(*shape.Region.Texture, toDisplay, Placed(shape.Area, glyph, offset), shape.Region.Part, tint, tint);
    }
}

void DrawList::AddFaces(const TextLayout& text, const Affine& toDisplay, const TextPaint& paint) {
    const float scale = ScaleOf(toDisplay);
    for (const PlacedGlyph& glyph : text.Glyphs) {
        if (!HasInk(glyph) || !IsInSight(toDisplay, SurroundingsOf(glyph))) continue;
        const auto shape = GlyphOf(_glyphs, text, glyph, scale, 0);
        const auto tintAt = [&](float height) {
            // Its own colours are its face; only the text's fading reaches it.
            if (glyph.IsColour) return ToTint(Color::White().WithAlpha(paint.Tint.A));
            // A glyph's own tint replaces both the text's colour and its gradient, and takes only
            // the text's alpha.
            if (glyph.Tint) return ToTint(glyph.Tint->WithAlpha(glyph.Tint->A * paint.Tint.A));
            if (!paint.Gradient) return ToTint(paint.Tint);
            // The gradient runs from the pen's height up to `CapHeight`; parts below or above are
            // clamped to its end colours.
            return ToTint(paint.Tint * Lerp(paint.Gradient->Bottom, paint.Gradient->Top, Clamp01(height / CapHeight)));
        };
        AddQuad(*shape.Region.Texture, toDisplay, Placed(shape.Area, glyph), shape.Region.Part,
                tintAt(shape.Area.Bottom()), tintAt(shape.Area.Top()));
    }
}

bool DrawList::IsInSight(const Affine& toDisplay, const Rect& area) const {
    // The bounds of a turned area are larger than the area, so this may let through something just
    // out of sight.
    return !area.IsEmpty() && toDisplay.Bounds(area).Overlaps(_clip);
}

void DrawList::AddQuad(const ITexture& texture, const Affine& toDisplay, const Rect& area, const Rect& texturePart,
                       Pixel bottomTint, Pixel topTint) {
    // One fraction picks the point in both the area and the texture, which keeps the two aligned.
    const auto corner = [&](Vector2 fraction, Pixel tint) {
        return Vertex{toDisplay.Apply(area.PointAt(fraction)), tint, texturePart.PointAt(fraction)};
    };
    _triangles.Add(
        _order, texture, _clip,
        {corner({0, 0}, bottomTint), corner({1, 0}, bottomTint), corner({1, 1}, topTint), corner({0, 1}, topTint)});
}

} // namespace Platform::Engine
