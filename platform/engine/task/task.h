#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "platform/engine/lifetime/owner.h"

namespace Platform::Engine {

class TaskState;

/// A coroutine that runs at once up to its first `co_await` and goes on in later frames.
///
/// It belongs to the object whose member it is, or else to its first parameter that is an owner, and ends silently
/// with that owner. The `Task` value only watches it: drop it, keep it to `Stop()`, or `co_await` it.
/// An exception goes to the tasks that await it, or else to the log. Take parameters by value.
class Task {
public:
    class promise_type;
    /// The parameter of an awaiter's `await_suspend`.
    using Coroutine = std::coroutine_handle<promise_type>;

    /// Watches nothing; awaiting it goes straight on.
    Task() = default;

    bool IsRunning() const;
    /// It ran to its end: it neither failed nor was stopped.
    bool IsCompleted() const;

    /// It never goes on from its present or next wait, and neither do the tasks that await it. A task of the same owner
    /// that it began inside its `co_await` stops too. Harmless at any time.
    void Stop() const;

    /// Calls back when it has completed; at once if it already has.
    void Then(Lifetime lifetime, std::function<void()> onCompleted) const;

    class Awaiter;
    Awaiter operator co_await() const&;
    Awaiter operator co_await() &&;

private:
    explicit Task(std::shared_ptr<TaskState> state) : _state(std::move(state)) {}

    std::shared_ptr<TaskState> _state;
};

/// How anything becomes awaitable: make one in `await_suspend(Task::Coroutine)` and call it when the wait is over.
/// Only the first call of it or of a copy counts, and none once the task has ended. If every copy is dropped uncalled,
/// the task ends silently.
class Resumer {
public:
    explicit Resumer(Task::Coroutine coroutine);

    void operator()() const;

    /// False once a call would do nothing.
    bool IsWanted() const;
    /// The lifetime of the waiting task.
    Lifetime GetLifetime() const;

private:
    friend class TaskState;
    struct Ticket;

    std::shared_ptr<Ticket> _ticket;
};

class Task::Awaiter {
public:
    Awaiter(std::shared_ptr<TaskState> awaited, bool isNested) : _awaited(std::move(awaited)), _isNested(isNested) {}

    bool await_ready() const;
    void await_suspend(Coroutine coroutine) const;
    void await_resume() const;

private:
    std::shared_ptr<TaskState> _awaited;
    bool _isNested;
};

class Task::promise_type {
public:
    template <class... Parameters>
    explicit promise_type(Parameters&... parameters) {
        static_assert((IsOwning<Parameters> || ...), "A Task must be a member of an owner, or take an owner.");
        Begin(FirstOwner(parameters...));
    }
    promise_type(const promise_type&) = delete;
    ~promise_type();

    Engine& GetEngine() const { return *_engine; }

    Task get_return_object();
    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void return_void();
    void unhandled_exception();

private:
    friend class Resumer;
    friend class Task;

    // GCC 12 deduces a reference type for the object of a member function.
    template <class T>
    static constexpr bool IsOwning = Owning<std::remove_reference_t<T>>;

    template <class First, class... Rest>
    static const Owner& FirstOwner(First& first, Rest&... rest) {
        if constexpr (IsOwning<First>) {
            return OwnerOf(first);
        } else {
            return FirstOwner(rest...);
        }
    }

    void Begin(const Owner& owner);

    Engine* _engine = nullptr;
    std::shared_ptr<TaskState> _state;
};

} // namespace Platform::Engine
