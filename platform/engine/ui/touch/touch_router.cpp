/*
 * Follows each finger that lands on the interface from down to up, and turns its events into
 * press, hold, drag, release and cancel calls on one control at a time. Finger down makes a record
 * of the hit object and the control that holds the finger; updates find that record and may hand
 * it to another control for a drag; finger up erases it. A control held by one finger is not given
 * to a second. Wheel turns walk up the tree in the same way but leave no record.
 */
#include "platform/engine/ui/touch/touch_router.h"

#include <algorithm>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/controls/control.h"
#include "platform/engine/ui/user_interface.h"

namespace Platform::Engine {
namespace {

/// The first control from an object upwards that takes touches and passes the test.
Control* FindControl(const SceneObject* object, const auto& test) {
    for (; object; object = object->Parent()) {
        for (int index = 0; index < object->ComponentCount(); ++index) {
            auto* control = dynamic_cast<Control*>(&object->ComponentAt(index));
            // The test comes last, so it sees only running controls that take touches.
            // OnWheelTurned relies on this, because its test acts on the control.
            if (control && control->IsRunning() && control->TakesTouches() && test(*control)) return control;
        }
    }
    return nullptr;
}

Control* NearestControl(const SceneObject* object) {
    return FindControl(object, [](const Control&) { return true; });
}

} // namespace

TouchRouter::TouchRouter(UserInterface& userInterface)
    : Owner(userInterface.GetEngine()), _userInterface(userInterface) {
    auto& input = GetEngine().Use<Input>();
    // A control whose handler fails must not keep the finger from the game's own listeners.
    const auto route = [this](Signal<const SharedFinger&>& signal, auto handler) {
        signal.Connect(*this, [this, handler](const SharedFinger& finger) {
            GetEngine().Log().Guard([&] { (this->*handler)(finger); });
        });
    };
    route(input.FingerDown, &TouchRouter::OnFingerDown);
    route(input.FingerUpdated, &TouchRouter::OnFingerUpdated);
    route(input.FingerUp, &TouchRouter::OnFingerUp);
    input.WheelTurned.Connect(*this, &TouchRouter::OnWheelTurned);
}

TouchRouter::~TouchRouter() = default;

void TouchRouter::CancelTouches() {
    for (Touch& touch : _touches) {
        // Without a hit, a later move finds no control to take a drag. The record itself stays
        // until the finger lifts.
        touch.Hit = nullptr;
        // The holder is emptied first, so the control no longer counts as held while OnCancel
        // runs.
        if (const auto holder = std::exchange(touch.Holder, nullptr)) holder->OnCancel();
    }
}

void TouchRouter::SetFocus(Control* control) {
    // The new focus is in place before the old control hears of its loss, so a handler that moves
    // the focus again is not overruled. Setting the same control twice tells nobody.
    const auto before = std::exchange(_focused, control);
    if (before && before != _focused) before->OnFocusLost();
}

void TouchRouter::OnFingerDown(const SharedFinger& finger) {
    const auto controlOf = [](const SceneObject* hit) {
        // A control that catches touches wins over a nearer one that does not; the nearest is only
        // the fallback.
        Control* control = FindControl(hit, [](const Control& above) { return above.CatchesTouches(); });
        return control ? control : NearestControl(hit);
    };
    SceneObject* hit = _userInterface.HitTest(finger->Position);
    Control* control = controlOf(hit);
    // This also covers a finger that hits no control: the control is null then, and the focus
    // ends.
    if (const Control* focused = _focused.Find(); focused && focused != control) {
        // A field that loses the focus ends its edit, and whoever hears that may put another control under the finger:
        // a button that a finished name enables. The finger presses what lies there then, so one tap does it.
        SetFocus(nullptr);
        hit = _userInterface.HitTest(finger->Position);
        control = controlOf(hit);
    }
    SetFocus(control);
    // Without a record, the later events of this finger are ignored here.
    if (!hit) return;

    const bool isPressed = control && control->IsUsable() && !IsHeld(*control);
    // A finger on an unusable or already held control is recorded too, without a holder, so that a
    // list above can still take its drag. The record goes in before OnPress, so the control
    // already counts as held there.
    _touches.push_back({.State = finger, .Hit = hit, .Holder = isPressed ? control : nullptr});
    if (isPressed) control->OnPress(*finger);
}

void TouchRouter::OnFingerUpdated(const SharedFinger& finger) {
    const auto touch = std::ranges::find(_touches, finger, &Touch::State);
    if (touch == _touches.end()) return;

    if (touch->Holder && !touch->Holder->IsUsable()) std::exchange(touch->Holder, nullptr)->OnCancel();
    // The threshold itself does not count: a move of 16 by 12 has length 20 and is no drag yet, 17
    // by 12 is one. While nobody takes the drag, each further update offers it again.
    if (!touch->IsDragging && finger->TotalDelta().Length() > DragThreshold) OfferDrag(*touch);
    if (Control* holder = touch->Holder.Find()) {
        touch->IsDragging ? holder->OnDrag(*finger) : holder->OnHold(IsUnder(*finger, *holder));
    }
}

void TouchRouter::OfferDrag(Touch& touch) {
    const auto takerAlong = [&](Axis axis) {
        // The walk starts at the hit object, not at the holder, so the holder may take the drag
        // itself. The main axis is tried on the whole way up before the other one: a sideways list
        // around an upright one gets the sideways drags, although the upright one is nearer.
        return FindControl(touch.Hit.Find(), [&](const Control& control) {
            return control.IsUsable() && control.TakesDrag(axis) &&
                   (&control == touch.Holder.Find() || !IsHeld(control));
        });
    };
    // A list takes a drag across it too, and only moves along: to drag in a list is not to click in it.
    const Axis axis = MainAxisOf(touch.State->TotalDelta());
    Control* taker = takerAlong(axis);
    if (!taker) taker = takerAlong(Across(axis));
    if (!taker) return;

    touch.IsDragging = true;
    const auto before = std::exchange(touch.Holder, taker);
    // A holder that takes the drag itself has already had its OnPress.
    if (before == touch.Holder) return;
    // The old holder is cancelled before the new one is pressed, so a button in a list does not
    // click when the list is dragged.
    if (before) before->OnCancel();
    taker->OnPress(*touch.State);
}

void TouchRouter::OnFingerUp(const SharedFinger& finger) {
    const auto touch = std::ranges::find(_touches, finger, &Touch::State);
    if (touch == _touches.end()) return;
    Control* holder = touch->Holder.Find();
    // Erased before the control is called, so that it no longer counts as held and its handler may
    // change the list of touches.
    _touches.erase(touch);
    if (!holder) return;
    holder->IsUsable() ? holder->OnRelease(*finger, IsUnder(*finger, *holder)) : holder->OnCancel();
}

void TouchRouter::OnWheelTurned(const WheelEvent& wheel) {
    FindControl(_userInterface.HitTest(wheel.Position), [&](Control& control) {
        // OnWheel runs only for a usable control that no finger holds. When it returns false, the
        // turn goes on to the next control upwards.
        return control.IsUsable() && !IsHeld(control) && control.OnWheel(wheel.Turn);
    });
}

bool TouchRouter::IsHeld(const Control& control) const {
    return std::ranges::any_of(_touches, [&control](const Touch& touch) { return touch.Holder.Find() == &control; });
}

bool TouchRouter::IsUnder(const Finger& finger, const Control& control) const {
    // A finger over a child that has no control of its own still counts as over the control above
    // it.
    return NearestControl(_userInterface.HitTest(finger.Position)) == &control;
}

} // namespace Platform::Engine
