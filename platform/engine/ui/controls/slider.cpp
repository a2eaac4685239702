/*
 * Keeps a value from 0 to 1 and shows it as an image's fill amount and the knob's horizontal
 * anchor. A press is handled as a drag, so the value goes to the finger at once.
 */
#include "platform/engine/ui/controls/slider.h"

#include "platform/engine/scene/scene_object.h"

namespace Platform::Engine {

void Slider::OnLoaded() {
    Control::OnLoaded();
    SetValue(_value);
}

void Slider::SetValue(float value) {
    _value = std::isnan(value) ? 0 : Clamp01(value);
    if (_fill) _fill->SetFillAmount(_value);
    if (_knob) _knob->SetAnchorX(_value);
}

void Slider::OnDrag(const Finger& finger) {
    SceneObject* knobParent = _knob->Object().Parent();
    // The knob's anchor is a share of its parent's width, so the finger is measured there too.
    const RectTransform& track = knobParent ? RectTransform::Of(*knobParent) : Rectangle();
    const Rect range = track.LocalRect();
    const float value = InverseLerp(range.Left(), range.Right(), track.ScreenToLocal(finger.Position).X);
    if (value == _value) return;
    SetValue(value);
    Changed.Emit(value);
}

} // namespace Platform::Engine
