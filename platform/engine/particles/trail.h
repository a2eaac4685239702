#pragma once

#include <vector>

#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/drawable.h"
#include "platform/engine/tween/easing.h"
#include "platform/engine/tween/keyframes.h"

namespace Platform::Engine {

/// A ribbon along the way that its object has lately taken through the world, with the sprite's right edge at the
/// head. It is cleared when switched off.
class Trail final : public Drawable {
public:
    void SetColor(Color color) { _color = color; }
    /// Forgets the way so far, as after a jump.
    void Clear() { _marks.clear(); }

    void Draw(DrawList& list) override;

private:
    struct Mark {
        Vector2 Position;
        float Age = 0;
    };

    void AfterRead() const;
    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void OnLateFrame() override;

    RECORD(Trail, Component);
    FIELD(Sprite, _sprite);
    FIELD(BlendMode, _blend, BlendMode::Normal);
    /// The seconds for which a place stays on the ribbon. The curves run over them, from the head to the tail.
    FIELD(float, _life, 0.25f);
    /// In the object's units.
    FIELD(float, _width, 1);
    FIELD(Curve, _widthOverLife, 1.0f);
    FIELD(Color, _color);
    FIELD(Keyframes<Color>, _colorOverLife, Color::White());
    FIELD(Curve, _alphaOverLife, 1.0f);
    FIELD(SortingLayer, _layer, SortingLayer::Vfx);
    FIELD(int, _order);

    /// The oldest first.
    std::vector<Mark> _marks;
    std::vector<StripPoint> _strip;
};

} // namespace Platform::Engine
