#include "client/framework/input/input_service.h"

#include <cmath>
#include <optional>

#include "client/framework/event/framework_event_names.h"
#include "client/framework/input/touch_event.h"
#include "platform/engine/engine.h"
#include "platform/engine/input/input.h"

namespace Com::Orbelin::Framework {

namespace {

/// None on a diagonal.
std::optional<std::string_view> SwipeEventFor(Vector2 movement) {
    if (movement.X < -std::abs(movement.Y)) return FrameworkEventNames::SwipeLeft;
    if (movement.X > std::abs(movement.Y)) return FrameworkEventNames::SwipeRight;
    if (movement.Y < -std::abs(movement.X)) return FrameworkEventNames::SwipeDown;
    if (movement.Y > std::abs(movement.X)) return FrameworkEventNames::SwipeUp;
    return std::nullopt;
}

} // namespace

void InputService::Initialized() {
    const auto relay = [this](Signal<const SharedFinger&>& report, std::string_view eventName) {
        report.Connect(*this, [this, eventName](const SharedFinger& finger) { Fire(eventName, TouchEvent{finger}); });
    };
    auto& input = GetEngine().Use<Input>();
    relay(input.FingerDown, FrameworkEventNames::FingerDown);
    // The frame of the lift has its update too: that is how the board tells a tap on a piece.
    relay(input.FingerUp, FrameworkEventNames::FingerUpdate);
    relay(input.FingerUp, FrameworkEventNames::FingerUp);
    relay(input.FingerTapped, FrameworkEventNames::FingerTap);
    relay(input.FingerUpdated, FrameworkEventNames::FingerUpdate);
    input.FingerSwiped.Connect(*this, &InputService::OnFingerSwipe);
}

void InputService::OnFingerSwipe(const SharedFinger& finger) {
    if (const auto eventName = SwipeEventFor(finger->TotalDelta())) Fire(*eventName, TouchEvent{finger});
}

} // namespace Com::Orbelin::Framework
