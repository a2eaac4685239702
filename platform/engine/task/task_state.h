#pragma once

#include <exception>
#include <memory>

#include "platform/engine/lifetime/signal.h"
#include "platform/engine/task/task.h"

namespace Platform::Engine {

/// What a coroutine, its `Task` values and the scheduler share. Only `task/` uses it.
class TaskState {
public:
    enum class Outcome { Pending, Completed, Failed, Stopped };

    explicit TaskState(const Owner& owner) : Life(owner) {}

    bool IsRunning() const { return Result == Outcome::Pending && Life.IsAlive(); }

    /// Suspended, and nothing will resume it.
    bool IsAbandoned() const { return IsSuspended && (!IsRunning() || Ticket.expired()); }

    void Resume();
    void Stop();
    /// Frees the coroutine of a suspended task.
    void Discard();

    Lifetime Life;
    /// Null once the coroutine is gone.
    Task::Coroutine Coroutine;
    Outcome Result = Outcome::Pending;
    bool IsSuspended = false;
    /// Shared by the resumers of the present wait.
    std::weak_ptr<Resumer::Ticket> Ticket;
    /// The task begun inside the present `co_await`.
    std::weak_ptr<TaskState> Nested;
    Signal<> Finished;
    std::exception_ptr Failure;
    bool IsFailureSeen = false;
    bool IsSwept = false;
};

} // namespace Platform::Engine
