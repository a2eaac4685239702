#include "platform/engine/ui/controls/scroll_view.h"

#include "platform/engine/engine.h"
#include "platform/engine/math/approach.h"
#include "platform/engine/ui/user_interface.h"

namespace Platform::Engine {
namespace {

constexpr float FlightLagSeconds = 0.45f;
constexpr float BrakingLagSeconds = 0.03f;
constexpr float RestingSpeed = 10;
/// A touch stops a list that is faster than this, and clicks nothing.
constexpr float CatchingSpeed = 200;
constexpr float WheelNotchDistance = 180;

} // namespace

void ScrollView::SetVelocity(Vector2 velocity) {
    _speed = Along(_direction, velocity);
    _wheelTarget.reset();
}

void ScrollView::StopMovement() {
    SetVelocity({});
    OnCancel();
}

bool ScrollView::CatchesTouches() const {
    return std::abs(_speed) > CatchingSpeed;
}

void ScrollView::OnPress(const Finger& finger) {
    SetVelocity({});
    Scroller::OnPress(finger);
}

void ScrollView::OnRelease(const Finger& finger, bool isOver) {
    const float speed = SpeedOf(finger);
    if (IsHeld() && std::abs(speed) > CatchingSpeed) _speed = speed;
    Scroller::OnRelease(finger, isOver);
}

bool ScrollView::OnWheel(Vector2 turn) {
    // Most mice have only the upright wheel, so it serves a row as well.
    const float notches = _direction == Axis::Vertical ? turn.Y : turn.X - turn.Y;
    if (notches == 0) return false;
    _speed = 0;
    _wheelTarget = OffsetRange().Clamp(_wheelTarget.value_or(Offset()) - notches * WheelNotchDistance);
    return true;
}

void ScrollView::OnLateFrame() {
    if (IsHeld()) return;
    if (_wheelTarget) {
        if (GlideTo(*_wheelTarget)) _wheelTarget.reset();
        return;
    }

    const float offset = Offset() + _speed * FrameSeconds();
    // The content may have grown in this very frame.
    if (offset != OffsetRange().Clamp(offset)) GetEngine().Use<UserInterface>().SettleLayout();
    const float within = OffsetRange().Clamp(offset);
    SetOffset(offset);
    _speed = Approach(_speed, 0.0f, FrameSeconds(), offset == within ? FlightLagSeconds : BrakingLagSeconds);
    if (std::abs(_speed) < RestingSpeed) _speed = 0;
    if (offset != within) GlideTo(within);
}

} // namespace Platform::Engine
