#pragma once

#include "platform/engine/ui/ui_component.h"

namespace Platform::Engine {

/// Fades its object with everything below it, and can let touches pass through them all.
class CanvasGroup final : public UiComponent {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    void SetTakesTouches(bool takesTouches) { _touch = takesTouches; }

    bool LetsTouchesThrough() const override { return !_touch; }
    void Decorate(UiContext& context) const override { context.Tint.A *= Clamp01(_alpha); }

private:
    RECORD(CanvasGroup, Component);
    FIELD(float, _alpha, 1);
    FIELD(bool, _touch, true);
};

} // namespace Platform::Engine
