#pragma once

#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/graphic.h"

namespace Platform::Engine {

/// A button that switches between on and off.
class Toggle final : public Button {
public:
    bool IsOn() const { return _isOn; }
    /// Tells nobody: `Changed` is for what the user does.
    void SetOn(bool isOn) { _isOn = isOn; }

    Signal<bool> Changed;

private:
    void OnStart() override { Show(_isOn ? 1 : 0); }
    void OnEnable() override { Show(_isOn ? 1 : 0); }
    void OnFrame() override;
    void OnClick() override;
    void Show(float onness);

    RECORD(Toggle, Button);
    FIELD(bool, _isOn);
    /// Fades in when on.
    FIELD(Handle<Graphic>, _mark);
    /// Slides from its parent's left edge to the right one when on.
    FIELD(Handle<RectTransform>, _knob);

    float _onness = 0;
};

} // namespace Platform::Engine
