#pragma once

#include <functional>
#include <type_traits>

#include "platform/engine/frame_time.h"
#include "platform/engine/lifetime/signal.h"
#include "platform/engine/task/task.h"

namespace Platform::Engine {

/// `co_await Delay(250ms)`. Never ends in the frame in which it began, even at 0.
class [[nodiscard]] Delay : public std::suspend_always {
public:
    explicit Delay(float seconds, Timeline timeline = Timeline::Scaled) : _seconds(seconds), _timeline(timeline) {}
    explicit Delay(Seconds span, Timeline timeline = Timeline::Scaled) : Delay(span.count(), timeline) {}
    /// Seconds or milliseconds? Say which.
    explicit Delay(int, Timeline = Timeline::Scaled) = delete;

    void await_suspend(Task::Coroutine coroutine) const;

private:
    float _seconds;
    Timeline _timeline;
};

/// `co_await Frames(3)`; at least one.
class [[nodiscard]] Frames : public std::suspend_always {
public:
    explicit Frames(int count) : _count(count) {}

    void await_suspend(Task::Coroutine coroutine) const;

private:
    int _count;
};

inline Frames NextFrame() {
    return Frames(1);
}

/// `co_await Until([this] { return _isReady; })`. Asks at once, then once a frame. If the condition throws, so does
/// the `co_await`.
class [[nodiscard]] Until {
public:
    template <std::predicate Condition>
    explicit Until(Condition&& condition) : _condition(std::forward<Condition>(condition)) {
        static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                      "Name this lambda first: inside a co_await, GCC 12 destroys its captures twice.");
    }

    bool await_ready() const { return _condition(); }
    void await_suspend(Task::Coroutine coroutine);
    void await_resume() const;

private:
    std::function<bool()> _condition;
    std::exception_ptr _failure;
};

/// `co_await Emitted(button.Clicked)`. The task ends silently if the signal is destroyed first.
template <class... Arguments>
class [[nodiscard]] Emitted : public std::suspend_always {
public:
    explicit Emitted(Signal<Arguments...>& signal) : _signal(signal) {}

    void await_suspend(Task::Coroutine coroutine) {
        _signal.Connect(_wait, [resume = Resumer(coroutine)](const auto&...) { resume(); });
    }

private:
    Signal<Arguments...>& _signal;
    /// Ends the subscription together with the wait.
    Owner _wait;
};

/// Calls back once after a delay, at the earliest in the next frame.
Task After(const Owner& owner, Seconds delay, std::function<void()> action, Timeline timeline = Timeline::Scaled);

/// Calls back after each period until stopped: at most once a frame, and without drifting.
Task Every(const Owner& owner, Seconds period, std::function<void()> action, Timeline timeline = Timeline::Scaled);

} // namespace Platform::Engine
