/*
 * Turns scripted taps, drags, wheel turns, text and keys into events for the engine's Input, and
 * runs a step after each event before the next is sent. Calls that name an object first work out
 * its point on the screen and check with a hit test that a touch there would reach it. The pointer
 * calls share the last position sent: Press sets it, MoveTo starts from it and Release lifts
 * there.
 */
#include "platform/engine/ui/touch/touch_driver.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/engine/engine.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/user_interface.h"

namespace Platform::Engine {

Vector2 TouchDriver::PointOf(const SceneObject& object) const {
    const Canvas* canvas = object.FindInParents<Canvas>();
    const auto* rectangle = object.Find<RectTransform>();
    const Affine toScreen = canvas ? canvas->WorldToScreen() : MainView(_engine);
    return (toScreen * object.LocalToWorld()).Apply(rectangle ? rectangle->LocalRect().Center() : Vector2{});
}

SceneObject* TouchDriver::HitAt(Vector2 point) const {
    return _engine.Use<UserInterface>().HitTest(point);
}

bool TouchDriver::CanTouch(const SceneObject& object) const {
    const Vector2 point = PointOf(object);
    if (!object.IsActiveInTree() || !ScreenRect.Contains(point)) return false;
    const SceneObject* hit = HitAt(point);
    // A hit on a descendant counts, such as a label within a button. When nothing is hit, only an
    // object outside any canvas can be touched, since no part of the interface covers it.
    return hit ? hit->IsWithin(object) : !object.FindInParents<Canvas>();
}

Vector2 TouchDriver::ReachablePointOf(const SceneObject& object) const {
    const Vector2 point = PointOf(object);
    if (CanTouch(object)) return point;
    if (!object.IsActiveInTree()) throw std::logic_error(fmt::format("{} is hidden.", object.Path()));
    // The object is active here, so it is either off the screen or covered. Off the screen the hit
    // test finds nothing, and the message says so.
    const SceneObject* hit = HitAt(point);
    throw std::logic_error(fmt::format("A touch on {} at ({:.0f}, {:.0f}) would hit {}.", object.Path(), point.X,
                                       point.Y, hit ? hit->Path() : "nothing"));
}

void TouchDriver::Tap(const SceneObject& object) {
    Tap(ReachablePointOf(object));
}

void TouchDriver::Tap(Vector2 point) {
    Press(point);
    Release();
}

void TouchDriver::Drag(const SceneObject& object, Vector2 movement, int frames) {
    // Only the start is checked; the end may lie anywhere, even off the screen.
    const Vector2 from = ReachablePointOf(object);
    Drag(from, from + movement, frames);
}

void TouchDriver::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

void TouchDriver::Press(Vector2 point) {
    Send(PointerPhase::Down, point);
}

void TouchDriver::MoveTo(Vector2 point, int frames) {
    // Copied because Send overwrites the position on each step. From x = 0 to 80 in 8 frames, the
    // events come at 10, 20 and so on up to 80. With no frames nothing is sent, and the position
    // stays where it was.
    const Vector2 from = _position;
    for (int frame = 1; frame <= frames; ++frame) {
        Send(PointerPhase::Moved, Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames)));
    }
}

void TouchDriver::Release() {
    Send(PointerPhase::Up, _position);
}

void TouchDriver::Send(PointerPhase phase, Vector2 point) {
    _position = point;
    Send(PointerEvent{.Phase = phase, .Position = point});
}

void TouchDriver::TurnWheel(Vector2 point, Vector2 turn) {
    Send(WheelEvent{.Turn = turn, .Position = point});
}

void TouchDriver::Type(std::string text) {
    Send(TextEvent{std::move(text)});
}

void TouchDriver::PressKey(KeyEvent key) {
    Send(key);
}

void TouchDriver::Send(InputEvent event) {
    _engine.Use<Input>().Receive(std::move(event));
    // One event costs one step, so a tap takes two and a drag of 8 frames takes ten.
    _step();
}

} // namespace Platform::Engine
