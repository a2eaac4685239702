#pragma once

#include <vector>

#include "platform/engine/backend/events.h"
#include "platform/engine/input/finger.h"
#include "platform/engine/lifetime/handle.h"

namespace Platform::Engine {

class Control;
class SceneObject;
class UserInterface;

/// Hands each finger to one control: the nearest at or above what it hit, until one further up takes it as a drag.
class TouchRouter final : public Owner {
public:
    /// A finger that has moved further than this is dragging.
    static constexpr float DragThreshold = 20;

    explicit TouchRouter(UserInterface& userInterface);
    ~TouchRouter() override;

    /// Takes the fingers that are down away from their controls, so that no press becomes a click.
    void CancelTouches();

    /// The control that had the focus is told that it lost it. Touching a control focuses it.
    void SetFocus(Control* control);

private:
    struct Touch {
        SharedFinger State;
        Handle<SceneObject> Hit;
        Handle<Control> Holder;
        bool IsDragging = false;
    };

    void OnFingerDown(const SharedFinger& finger);
    void OnFingerUpdated(const SharedFinger& finger);
    void OnFingerUp(const SharedFinger& finger);
    void OnWheelTurned(const WheelEvent& wheel);
    void OfferDrag(Touch& touch);
    bool IsHeld(const Control& control) const;
    bool IsUnder(const Finger& finger, const Control& control) const;

    UserInterface& _userInterface;
    std::vector<Touch> _touches;
    Handle<Control> _focused;
};

} // namespace Platform::Engine
