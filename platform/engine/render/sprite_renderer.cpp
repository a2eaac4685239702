/*
 * Measures a sprite in the world and adds it to the draw list, with bounds and drawing based on
 * the same rectangle.
 */
#include "platform/engine/render/sprite_renderer.h"

#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/scene_object.h"

namespace Platform::Engine {

Vector2 SpriteRenderer::Size() const {
    if (_size) return *_size;
    return _sprite ? _sprite.Size() / PixelsPerUnit : Vector2::Zero();
}

Rect SpriteRenderer::Bounds() const {
    // Without a sprite, a set size still gives a rectangle centred on the object; with neither, it
    // has no extent.
    return Object().LocalToWorld().Bounds(_sprite ? _sprite.BoundsAt(Size()) : Rect::FromCenter({}, Size()));
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!_sprite) return;
    const auto sorted = list.Sorted({_layer, _order});
    list.AddSliced(_sprite, list.WorldToScreen() * Object().LocalToWorld(), _sprite.BoundsAt(Size()),
                   {_color, _saturation, _blend}, 1 / PixelsPerUnit);
}

} // namespace Platform::Engine
