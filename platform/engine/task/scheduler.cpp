/*
 * Holds the shared state of every adopted task and the conditions that suspended tasks wait for.
 * Poll records a condition with its resumer, and ResumeDue asks the conditions and resumes the
 * tasks whose condition holds. Sweep then destroys coroutines that nothing can resume, logs
 * failures and drops the states whose coroutine is gone. Stopping only marks a task, so its
 * coroutine stays in memory until a sweep.
 */
#include "platform/engine/task/scheduler.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/task/task_state.h"

namespace Platform::Engine {

Scheduler::~Scheduler() {
    StopAll();
}

void Scheduler::Adopt(std::shared_ptr<TaskState> task) {
    _tasks.push_back(std::move(task));
}

void Scheduler::Poll(std::function<bool()> isOver, Resumer resume) {
    _waits.push_back({_engine.Time().Frame(), std::move(isOver), std::move(resume)});
}

// A resumed task may wait again and so call Poll, which appends to `_waits`; walking `_polled`
// keeps the loop's list unchanged. At the end the new waits go behind the older ones, which keeps
// the order.
void Scheduler::ResumeDue() {
    std::swap(_waits, _polled);
    for (const Wait& wait : _polled) {
        if (wait.BeganInFrame == _engine.Time().Frame() || !wait.Resume.IsWanted()) continue;
        _engine.Log().Guard([&wait] {
            if (wait.IsOver()) wait.Resume();
        });
    }
    std::erase_if(_polled, [](const Wait& wait) { return !wait.Resume.IsWanted(); });

    std::ranges::move(_waits, std::back_inserter(_polled));
    _waits.clear();
    std::swap(_waits, _polled);
}

void Scheduler::Sweep() {
    // Freeing one task can leave those that await it with nothing to resume them.
    while (DiscardAbandoned()) {
    }
    LogUnseenFailures();
    std::erase_if(_tasks, [](const auto& task) { return !task->Coroutine; });
}

bool Scheduler::DiscardAbandoned() {
    bool discarded = false;
    // By index: the destructors that run here may begin tasks.
    for (std::size_t index = 0; index < _tasks.size(); ++index) {
        // Refers to the state, not to the vector's element, so it stays valid when Adopt makes the
        // vector grow.
        TaskState& task = *_tasks[index];
        if (task.IsAbandoned()) task.Discard();
        if (!task.Coroutine && !task.IsSwept) {
            // Counts each ended task once, otherwise the loop in Sweep would not end.
            task.IsSwept = discarded = true;
            // Drops the resumers held by the signal. The tickets of tasks that await this one may
            // then expire, and the next pass finds those tasks abandoned.
            task.Finished.DisconnectAll();
        }
    }
    return discarded;
}

void Scheduler::LogUnseenFailures() {
    for (const auto& task : _tasks) {
        if (!task->Failure || std::exchange(task->IsFailureSeen, true)) continue;
        _engine.Log().Guard([&task] { std::rethrow_exception(task->Failure); });
    }
}

void Scheduler::StopAll() {
    for (const auto& task : _tasks) task->Stop();
    Sweep();
    _waits.clear();
}

std::size_t Scheduler::RunningCount() const {
    return std::ranges::count_if(_tasks, &TaskState::IsRunning);
}

} // namespace Platform::Engine
