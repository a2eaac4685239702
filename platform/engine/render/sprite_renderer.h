#pragma once

#include <optional>

#include "platform/core/record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/render/drawable.h"
#include "platform/engine/render/paint.h"
#include "platform/engine/render/sort_order.h"
#include "platform/engine/render/sprite.h"

namespace Platform::Engine {

/// Shows a sprite in the world, its pivot on the object, at `PixelsPerUnit`. A negative scale flips it.
class SpriteRenderer final : public Drawable {
public:
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }
    float Saturation() const { return _saturation; }
    void SetSaturation(float saturation) { _saturation = saturation; }

    SortingLayer Layer() const { return _layer; }
    void SetLayer(SortingLayer layer) { _layer = layer; }
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

    /// In the object's units: the sprite's own size, unless one was set.
    Vector2 Size() const;
    /// Stretches the sprite, keeping its nine-slice borders.
    void SetSize(Vector2 size) { _size = size; }
    /// The upright rectangle round it, in the world.
    Rect Bounds() const;

    void Draw(DrawList& list) override;

private:
    RECORD(SpriteRenderer);
    FIELD(Sprite, _sprite);
    FIELD(Color, _color);
    FIELD(float, _saturation, 1);
    FIELD(BlendMode, _blend, BlendMode::Normal);
    FIELD(SortingLayer, _layer, SortingLayer::Default);
    FIELD(int, _order);
    FIELD(std::optional<Vector2>, _size);
};

} // namespace Platform::Engine
