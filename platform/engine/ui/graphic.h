#pragma once

#include <optional>

#include "platform/engine/ui/ui_component.h"

namespace Platform::Engine {

/// Something with a colour that a canvas draws. Touches pass through it unless `touch` is on. Switched off on
/// purpose, `touch` also keeps a control on its object from being touched.
class Graphic : public UiComponent {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    bool TakesTouches() const override { return _touch.value_or(false); }
    void SetTakesTouches(bool takesTouches) { _touch = takesTouches; }
    bool RefusesTouches() const { return _touch == false; }

private:
    RECORD(Graphic, Component);
    FIELD(Color, _color);
    FIELD(std::optional<bool>, _touch);
};

/// Draws nothing and stops touches.
class TouchArea : public Graphic {
public:
    TouchArea() { SetTakesTouches(true); }

private:
    RECORD(TouchArea, Graphic);
};

} // namespace Platform::Engine
