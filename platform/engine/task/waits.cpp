/*
 * Builds waits on the scheduler's polling: each `await_suspend` here hands over a condition and a
 * resumer for the coroutine. After and Every are tasks themselves and wait through Delay.
 */
#include "platform/engine/task/waits.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/task/scheduler.h"

namespace Platform::Engine {

void Delay::await_suspend(Task::Coroutine coroutine) const {
    // Sixty steps of a sixtieth must make a second, whichever way they were rounded.
    constexpr double Rounding = 1e-5;

    Engine& engine = coroutine.promise().GetEngine();
    // A second begun at 10 is due at 10.99999, so a clock that sums to 10.999999 is not a frame
    // late.
    const double due = engine.Time().Now(_timeline) + _seconds - Rounding;
    engine.Tasks().Poll([&engine, due, timeline = _timeline] { return engine.Time().Now(timeline) >= due; },
                        Resumer(coroutine));
}

void Frames::await_suspend(Task::Coroutine coroutine) const {
    Engine& engine = coroutine.promise().GetEngine();
    // Three frames begun in frame 10 are due in frame 13. A count of 0 is due at once, but the
    // scheduler first asks in the next frame.
    const auto due = engine.Time().Frame() + _count;
    engine.Tasks().Poll([&engine, due] { return engine.Time().Frame() >= due; }, Resumer(coroutine));
}

void Until::await_suspend(Task::Coroutine coroutine) {
    // Pointing to the awaiter is possible because it lives in the suspended coroutine. A throw
    // counts as the end of the wait, so that `await_resume` can raise it inside the task.
    const auto isOver = [this] {
        try {
            return _condition();
        } catch (...) {
            _failure = std::current_exception();
            return true;
        }
    };
    coroutine.promise().GetEngine().Tasks().Poll(isOver, Resumer(coroutine));
}

void Until::await_resume() const {
    if (_failure) std::rethrow_exception(_failure);
}

Task After(const Owner&, Seconds delay, std::function<void()> action, Timeline timeline) {
    co_await Delay(delay, timeline);
    action();
}

Task Every(const Owner& owner, Seconds period, std::function<void()> action, Timeline timeline) {
    const FrameTime& time = owner.GetEngine().Time();
    for (double due = time.Now(timeline) + period.count();; due += period.count()) {
        // Periods that a hitch swallowed are dropped, not made up for.
        if (due < time.Now(timeline)) due = time.Now(timeline) + period.count();
        co_await Delay(static_cast<float>(due - time.Now(timeline)), timeline);
        action();
    }
}

} // namespace Platform::Engine
