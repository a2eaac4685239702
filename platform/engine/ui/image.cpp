/*
 * Draws a sprite, or a flat rectangle for an image that has had none, with its width cut to the
 * fill. Loading and both ways of setting a sprite end in TakeSpriteSize, which lends the sprite's
 * size to a rectangle without its own. Draw combines the context's tint and saturation with the
 * image's and chooses the draw call by the sprite's borders and the fill.
 */
#include "platform/engine/ui/image.h"

#include <fmt/format.h>

#include "platform/engine/engine.h"
#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/sprite_library.h"
#include "platform/engine/scene/scene_object.h"

namespace Platform::Engine {

void Image::OnLoaded() {
    Graphic::OnLoaded();
    // The loaded value has not been through the setter, which clamps it.
    SetFillAmount(_fill);
    if (_palette) SetPalette(*_palette);
    TakeSpriteSize();
}

void Image::SetSprite(Sprite sprite) {
    // Looks at the sprite that is being replaced, so it must come before the move.
    _hasHadSprite = _hasHadSprite || _sprite;
    _sprite = std::move(sprite);
    TakeSpriteSize();
}

void Image::SetSprite(std::string_view name) {
    SetSprite(GetEngine().Get<SpriteLibrary>().Get(name));
}

void Image::SetPalette(std::string_view palette) {
    const std::string_view name = _sprite.Name();
    // Without an '@', find gives npos and substr keeps the whole name: both "ui/button" and
    // "ui/button@gold" become "ui/button@red" for "red".
    SetSprite(fmt::format("{}@{}", name.substr(0, name.find('@')), palette));
    GetEngine().Get<Renderer>().Warm(_sprite);
}

void Image::TakeSpriteSize() {
    RectTransform& rectangle = Rectangle();
    const bool stretches = rectangle.AnchorMin() != rectangle.AnchorMax();
    if (_sprite && !rectangle.HasOwnSize() && !stretches) rectangle.AdoptSize(_sprite.Size());
}

void Image::SetFillAmount(float amount) {
    _fill = std::isnan(amount) ? 0 : Clamp01(amount);
}

Rect Image::FilledRect() const {
    Rect area = Rectangle().LocalRect();
    // At a width of 200 and a fill of 0.25, the left edge moves by 150 and 50 remain.
    if (_fillOrigin == FillOrigin::Right) area.X += area.Width * (1 - _fill);
    area.Width *= _fill;
    return area;
}

std::optional<Vector2> Image::ContentSize() {
    return _sprite ? std::optional(_sprite.Size()) : std::nullopt;
}

Rect Image::SpriteArea() const {
    const Rect area = Rectangle().LocalRect();
    if (!_keepAspect) return area;
    // The smaller ratio wins: a sprite of 100 by 50 in an area of 200 by 200 has ratios 2 and 4,
    // and becomes 200 by 100.
    const Vector2 scale = area.Size() / _sprite.Size();
    return Rect::FromCenter(area.Center(), _sprite.Size() * std::min(scale.X, scale.Y));
}

void Image::Draw(DrawList& list, const UiContext& context) {
    const Paint paint{GetColor() * context.Tint, _saturation * context.Saturation, _blend};
    const Rect filled = FilledRect();
    if (paint.Tint.A <= 0 || filled.IsEmpty()) return;

    if (!_sprite) {
        if (!_hasHadSprite) list.AddRectangle(context.ToScreen, filled, paint);
    } else if (_sprite.Borders() != SliceBorders{}) {
        list.AddSliced(_sprite, context.ToScreen, filled, paint, _borderScale);
    } else if (_fill < 1) {
        // The sprite keeps its full area under the clip, so a lower fill cuts it instead of
        // squeezing it.
        const auto clipped = list.Clipped(context.ToScreen.Bounds(filled));
        list.AddSprite(_sprite, context.ToScreen, SpriteArea(), paint);
    } else {
        list.AddSprite(_sprite, context.ToScreen, SpriteArea(), paint);
    }
}

} // namespace Platform::Engine
