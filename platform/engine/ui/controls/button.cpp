/*
 * Turns finger events into clicks and animates the press as a depth, which OnFrame moves and
 * Decorate draws. Only the drawing context is altered, so the object's own transform stays
 * untouched.
 */
#include "platform/engine/ui/controls/button.h"

#include "platform/engine/engine.h"
#include "platform/engine/math/approach.h"
#include "platform/engine/ui/user_interface.h"

namespace Platform::Engine {
namespace {

constexpr float PressLagSeconds = 0.025f;
/// Even the quickest tap is seen to go this deep.
constexpr float LeastDepthOfAClick = 0.8f;
constexpr float BounceStiffness = 700;
constexpr float BounceDamping = 16;
constexpr float RestingMotion = 0.01f;
constexpr float WidthSquashRatio = 0.5f;
constexpr float PressedDarkening = 1.2f;

} // namespace

void Button::OnLoaded() {
    Control::OnLoaded();
    for (const SceneAction& action : _onClick) action.Resolve();
}

// Clears the motion too, so a button disabled in mid-press comes back at rest.
void Button::OnDisable() {
    _isPressed = false;
    _depth = _depthSpeed = 0;
}

void Button::OnRelease(const Finger&, bool isOver) {
    _isPressed = false;
    if (!isOver) return;
    // Raised before the handlers run, since a tap may end before OnFrame has deepened the press.
    _depth = std::max(_depth, LeastDepthOfAClick);
    GetEngine().Use<UserInterface>().ButtonClicked.Emit(*this);
    OnClick();
    for (const SceneAction& action : _onClick) {
        if (action.Target) action.Resolve()();
    }
    Clicked.Emit();
}

void Button::OnFrame() {
    const float seconds = FrameSeconds();
    if (_isPressed) {
        _depth = Approach(_depth, 1.0f, seconds, PressLagSeconds);
        _depthSpeed = 0;
        return;
    }
    // Damping divides instead of subtracting, so by itself it can't reverse the speed in a long
    // frame. From depth 1 at rest, 0.02 seconds give -14 / 1.32, about -10.6, and a depth near
    // 0.79.
    _depthSpeed = (_depthSpeed - _depth * BounceStiffness * seconds) / (1 + BounceDamping * seconds);
    _depth += _depthSpeed * seconds;
    if (std::abs(_depth) + std::abs(_depthSpeed) < RestingMotion) _depth = _depthSpeed = 0;
}

void Button::Decorate(UiContext& context) const {
    Control::Decorate(context);
    const float squash = _depth * _squash;
    if (squash == 0) return;

    const Vector2 scale{1 - squash * WidthSquashRatio, 1 - squash};
    const Vector2 center = Rectangle().LocalRect().Center();
    // The offset keeps the centre in place while the rest shrinks towards it. A squash of 0.1
    // scales by 0.95 and 0.9, and darkens to 0.88.
    context.ToScreen = context.ToScreen * Affine::From(center - center * scale, 0, scale);
    const float brightness = Clamp01(1 - squash * PressedDarkening);
    context.Tint = context.Tint * Color{brightness, brightness, brightness, 1};
}

} // namespace Platform::Engine
