#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/backend/events.h"
#include "platform/engine/input/finger.h"
#include "platform/engine/lifetime/signal.h"

namespace Platform::Engine {

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent>;

/// Turns the back end's events into fingers, gestures and keys, at the start of each frame: `engine.Use<Input>()`.
///
/// A finger does one thing in a frame: it goes down, moves, or lifts. Events that come faster wait their turn, so
/// whoever looks at a finger once a frame sees where it began and where it ended.
class Input final : public Owner {
public:
    /// A touch no longer than this is a tap or a swipe.
    static constexpr float GestureSeconds = 0.3f;
    /// A gesture at least this long is a swipe.
    static constexpr float SwipeDistance = 100;

    explicit Input(Engine& engine);
    ~Input() override;

    /// Queues an event for the next frame.
    void Receive(InputEvent event) { _waiting.push_back(std::move(event)); }

    /// The key went down in this frame, and not to edit a text.
    bool WasPressed(Key key) const;

    /// While it is on, keys edit a text and `TextTyped` reports characters.
    void SetTyping(bool isTyping);

    /// Decides `Finger::IsOverUi`.
    void SetUiTest(std::function<bool(Vector2 screenPoint)> isUiAt) { _isUiAt = std::move(isUiAt); }

    Signal<const SharedFinger&> FingerDown;
    /// In every frame from going down until before lifting, also at rest.
    Signal<const SharedFinger&> FingerUpdated;
    Signal<const SharedFinger&> FingerUp;
    /// One of these two follows `FingerUp` after a short touch.
    Signal<const SharedFinger&> FingerTapped;
    Signal<const SharedFinger&> FingerSwiped;

    Signal<const WheelEvent&> WheelTurned;
    Signal<const KeyEvent&> KeyPressed;
    Signal<const std::string&> TextTyped;

private:
    enum class Activity { Resting, GoingDown, Moving, Lifting };

    struct Touch {
        std::int64_t Pointer;
        std::shared_ptr<Finger> State;
        Activity InThisFrame;
    };

    void Update();
    void TakeWaitingEvents();
    /// Each answers false when the event has to wait for the next frame.
    bool Take(const PointerEvent& event);
    bool Take(const WheelEvent& event);
    bool Take(const KeyEvent& event);
    bool Take(const TextEvent& event);
    bool IsAnyFinger(Activity activity) const;
    void BeginTouch(const PointerEvent& event);
    void Track(Finger& finger) const;
    void Report(const Touch& touch);

    template <class Argument>
    void Announce(Signal<const Argument&>& signal, const Argument& argument);

    std::deque<InputEvent> _waiting;
    std::vector<Touch> _touches;
    std::vector<Key> _pressedKeys;
    std::function<bool(Vector2)> _isUiAt;
    bool _isTyping = false;
};

} // namespace Platform::Engine
