#pragma once

#include "platform/engine/ui/ui_component.h"

namespace Platform::Engine {

/// Something with a colour that a canvas draws. Touches pass through it unless `touch` is on.
class Graphic : public UiComponent {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    bool TakesTouches() const override { return _touch; }
    void SetTakesTouches(bool takesTouches) { _touch = takesTouches; }

private:
    RECORD(Graphic, Component);
    FIELD(Color, _color);
    FIELD(bool, _touch);
};

/// Draws nothing and stops touches.
class TouchArea : public Graphic {
public:
    TouchArea() { SetTakesTouches(true); }

private:
    RECORD(TouchArea, Graphic);
};

} // namespace Platform::Engine
