/*
 * Turns queued back-end events into fingers that change at most one way a frame, and into signals.
 * Events wait until the input phase, when `Update` clears the last frame's results, takes events
 * from the front until one has to wait, then reports every touch and drops the lifted ones. A
 * waiting event holds back all behind it, so fingers, keys and text keep their order of arrival.
 */
#include "platform/engine/input/input.h"

#include <algorithm>

#include "platform/engine/backend/backend_link.h"
#include "platform/engine/engine.h"
#include "platform/engine/math/approach.h"
#include "platform/engine/render/screen.h"

namespace Platform::Engine {
namespace {

constexpr float VelocitySmoothingSeconds = 0.035f;

} // namespace

Input::Input(Engine& engine) : Owner(engine) {
    engine.Get<BackendLink>().EventReceived.Connect(*this, [this](const BackendEvent& event) {
        std::visit(
            [this](const auto& each) {
                // Kinds of event that `InputEvent` cannot hold are skipped here at compile time.
                if constexpr (std::is_constructible_v<InputEvent, decltype(each)>) Receive(each);
            },
            event);
    });
    engine.EachFrame(Phase::Input, *this, [this] { Update(); });
}

Input::~Input() = default;

bool Input::WasPressed(Key key) const {
    return std::ranges::count(_pressedKeys, key) > 0;
}

void Input::SetTyping(bool isTyping) {
    _isTyping = isTyping;
    GetEngine().Get<IBackend>().SetTextInput(isTyping);
}

template <class Argument>
void Input::Announce(Signal<const Argument&>& signal, const Argument& argument) {
    GetEngine().Log().Guard([&] { signal.Emit(argument); });
}

void Input::Update() {
    _pressedKeys.clear();
    for (Touch& touch : _touches) {
        // Reset before events are taken, or a touch still marked as going down would hold its next
        // event back again.
        touch.InThisFrame = Activity::Resting;
        touch.State->Delta = {};
    }
    TakeWaitingEvents();
    for (const Touch& touch : _touches) Report(touch);
    std::erase_if(_touches, [](const Touch& touch) { return touch.InThisFrame == Activity::Lifting; });
}

// A handler called from here may queue more events: appending to a deque leaves the reference to
// its front valid.
void Input::TakeWaitingEvents() {
    const auto take = [this](const auto& event) { return Take(event); };
    while (!_waiting.empty() && std::visit(take, _waiting.front())) _waiting.pop_front();
}

// A Down and an Up at another position that arrive together spread over three frames: the finger
// goes down, then moves, then lifts, once the same Up finds the position unchanged.
bool Input::Take(const PointerEvent& event) {
    const auto touch = std::ranges::find(_touches, event.Pointer, &Touch::Pointer);
    if (touch == _touches.end()) {
        // The bars around a letterboxed screen are no part of the phone.
        if (event.Phase == PointerPhase::Down && ScreenRect.Contains(event.Position)) BeginTouch(event);
        // Dropped, not kept waiting: a touch that began on the bars stays ignored when it slides
        // onto the screen.
        return true;
    }
    if (touch->InThisFrame == Activity::GoingDown || touch->InThisFrame == Activity::Lifting) return false;

    Finger& finger = *touch->State;
    if (event.Phase != PointerPhase::Down && event.Position != finger.Position) {
        finger.Delta += event.Position - finger.Position;
        finger.Position = event.Position;
        touch->InThisFrame = Activity::Moving;
    }
    if (event.Phase == PointerPhase::Moved) return true;
    if (touch->InThisFrame == Activity::Moving) return false;

    // A second Down means that the Up was lost: the old touch ends, and the new one waits for the next frame.
    touch->InThisFrame = Activity::Lifting;
    finger.IsDown = false;
    return event.Phase == PointerPhase::Up;
}

bool Input::Take(const WheelEvent& event) {
    Announce(WheelTurned, event);
    return true;
}

// Keys wait for a touch that came before them, because it may choose the field that they type into.
bool Input::Take(const KeyEvent& event) {
    if (IsAnyFinger(Activity::GoingDown)) return false;
    // Repeats and keys that edit a text are still announced, but `WasPressed` does not see them.
    if (!_isTyping && !event.IsRepeat) _pressedKeys.push_back(event.Pressed);
    Announce(KeyPressed, event);
    return true;
}

bool Input::Take(const TextEvent& event) {
    if (IsAnyFinger(Activity::GoingDown)) return false;
    Announce(TextTyped, event.Text);
    return true;
}

bool Input::IsAnyFinger(Activity activity) const {
    return std::ranges::count(_touches, activity, &Touch::InThisFrame) > 0;
}

void Input::BeginTouch(const PointerEvent& event) {
    auto finger = std::make_shared<Finger>(Finger{.StartPosition = event.Position, .Position = event.Position});
    // With 0 and 2 taken, the new finger gets 1. A touch keeps its index until `Update` erases it.
    const auto hasSameIndex = [&finger](const Touch& other) { return other.State->Index == finger->Index; };
    while (std::ranges::any_of(_touches, hasSameIndex)) ++finger->Index;
    _touches.push_back({event.Pointer, std::move(finger), Activity::GoingDown});
}

void Input::Track(Finger& finger) const {
    // Unscaled time keeps fingers working while the game is paused by a scale of 0. Its step is
    // capped, so a hitch adds at most 0.045 seconds to the age.
    const float seconds = GetEngine().Time().Delta(Timeline::Unscaled);
    if (seconds <= 0) return;
    finger.Age += seconds;
    // From rest, 7 pixels in 0.035 seconds are 200 pixels per second, of which about 126 arrive in
    // this step.
    finger.Velocity = Approach(finger.Velocity, finger.Delta / seconds, seconds, VelocitySmoothingSeconds);
}

void Input::Report(const Touch& touch) {
    Finger& finger = *touch.State;
    const SharedFinger shared = touch.State;
    finger.IsOverUi = _isUiAt && _isUiAt(finger.Position);

    if (touch.InThisFrame == Activity::Lifting) {
        Announce(FingerUp, shared);
        if (finger.Age > GestureSeconds) return;
        // Measured straight from start to end, so a quick finger that returns to where it began
        // counts as a tap.
        Announce(finger.TotalDelta().Length() < SwipeDistance ? FingerTapped : FingerSwiped, shared);
        return;
    }
    if (touch.InThisFrame == Activity::GoingDown) {
        finger.StartedOverUi = finger.IsOverUi;
        Announce(FingerDown, shared);
    } else {
        Track(finger);
    }
    Announce(FingerUpdated, shared);
}

} // namespace Platform::Engine
