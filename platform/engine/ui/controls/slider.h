#pragma once

#include "platform/engine/lifetime/signal.h"
#include "platform/engine/ui/controls/control.h"
#include "platform/engine/ui/image.h"

namespace Platform::Engine {

/// A value from 0 to 1, shown as a bar. With a knob the user can set it; without, it only shows progress.
class Slider final : public Control {
public:
    float Value() const { return _value; }
    /// Clamped. Tells nobody: `Changed` is for what the user does.
    void SetValue(float value);

    Signal<float> Changed;

    bool TakesTouches() const override { return _knob.IsAlive(); }

private:
    void OnLoaded() override;
    void OnPress(const Finger& finger) override { OnDrag(finger); }
    void OnDrag(const Finger& finger) override;
    bool TakesDrag(Axis) const override { return true; }

    RECORD(Slider, Control);
    FIELD(float, _value);
    FIELD(Handle<Image>, _fill);
    /// Travels the width of its parent.
    FIELD(Handle<RectTransform>, _knob);
};

} // namespace Platform::Engine
