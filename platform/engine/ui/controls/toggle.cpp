/*
 * A click flips the state and announces it at once, while `_onness` follows over the next frames
 * and drives the mark's alpha and the knob's anchor.
 */
#include "platform/engine/ui/controls/toggle.h"

#include "platform/engine/math/approach.h"

namespace Platform::Engine {
namespace {

constexpr float SlideLagSeconds = 0.045f;

} // namespace

void Toggle::OnClick() {
    _isOn = !_isOn;
    Changed.Emit(_isOn);
}

void Toggle::OnFrame() {
    Button::OnFrame();
    Show(Approach(_onness, _isOn ? 1.0f : 0.0f, FrameSeconds(), SlideLagSeconds));
}

void Toggle::Show(float onness) {
    _onness = onness;
    if (_mark) _mark->SetAlpha(onness);
    if (_knob) _knob->SetAnchorX(onness);
}

} // namespace Platform::Engine
