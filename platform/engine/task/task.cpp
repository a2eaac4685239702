/*
 * Carries a coroutine task from its first step to its end. The promise makes a TaskState and hands
 * it to the scheduler before the body runs; each wait then gives the state a new ticket, held by
 * the resumers of that wait. When a resumed body ends, Resume tells those who wait through
 * Finished. A stopped task tells nobody, so its waiters stay suspended until the scheduler
 * discards them.
 */
#include "platform/engine/task/task.h"

#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/task/scheduler.h"
#include "platform/engine/task/task_state.h"

namespace Platform::Engine {

using Outcome = TaskState::Outcome;

void TaskState::Resume() {
    IsSuspended = false;
    Nested.reset();
    // The owner must stay in memory until those who wait for the task have been told.
    const Lifetime held = Life;
    Coroutine.resume();
    // The body may have ended and its promise cleared Coroutine and Life, so only the state's own
    // fields are used from here on.
    if (Result == Outcome::Completed || Result == Outcome::Failed) std::exchange(Finished, {}).Emit();
}

void TaskState::Stop() {
    if (Result != Outcome::Pending) return;
    Result = Outcome::Stopped;
    if (const auto nested = Nested.lock()) nested->Stop();
}

// The coroutine must be suspended, as a running one may not be destroyed. IsSuspended is cleared
// first, so that the state no longer counts as abandoned and is not destroyed twice.
void TaskState::Discard() {
    Result = Outcome::Stopped;
    IsSuspended = false;
    Coroutine.destroy();
}

bool Task::IsRunning() const {
    return _state && _state->IsRunning();
}

bool Task::IsCompleted() const {
    return _state && _state->Result == Outcome::Completed;
}

void Task::Stop() const {
    if (_state) _state->Stop();
}

void Task::Then(Lifetime lifetime, std::function<void()> onCompleted) const {
    if (IsRunning()) {
        // Guarded, so that a callback that throws does not strand the others who wait for this task.
        EngineLog& log = _state->Coroutine.promise().GetEngine().Log();
        // The callback is kept in the state's own signal, so it holds a plain pointer; a shared
        // one would make the state own itself.
        _state->Finished.Connect(std::move(lifetime), [&log, state = _state.get(), call = std::move(onCompleted)] {
            // Finished is emitted after a failure too.
            if (state->Result == Outcome::Completed) log.Guard(call);
        });
    } else if ((!_state || IsCompleted()) && lifetime.IsAlive()) {
        onCompleted();
    }
}

Task::Awaiter Task::operator co_await() const& {
    return {_state, false};
}

Task::Awaiter Task::operator co_await() && {
    return {_state, true};
}

// A stopped task is not ready: the one that awaits it suspends and never goes on.
bool Task::Awaiter::await_ready() const {
    return !_awaited || _awaited->Result == Outcome::Completed || _awaited->Result == Outcome::Failed;
}

void Task::Awaiter::await_suspend(Coroutine coroutine) const {
    const Resumer resume(coroutine);
    TaskState& waiting = *coroutine.promise()._state;
    if (_isNested && waiting.Life.SharesOwnerWith(_awaited->Life)) {
        waiting.Nested = _awaited;
        // The waiting task may have been stopped while its body still ran, before Nested was set,
        // so the stop is passed on here.
        if (!waiting.IsRunning()) _awaited->Stop();
    }
    // If the awaited task is not running, nothing keeps `resume`: its ticket expires on return,
    // and the next sweep frees the waiting task.
    if (_awaited->IsRunning()) _awaited->Finished.Connect(waiting.Life, resume);
}

void Task::Awaiter::await_resume() const {
    if (!_awaited || !_awaited->Failure) return;
    _awaited->IsFailureSeen = true;
    std::rethrow_exception(_awaited->Failure);
}

void Task::promise_type::Begin(const Owner& owner) {
    _engine = &owner.GetEngine();
    _state = std::make_shared<TaskState>(owner);
}

// Runs both when the body ends and when Discard destroys the coroutine. The null handle is what
// lets Sweep drop the state.
Task::promise_type::~promise_type() {
    _state->Coroutine = nullptr;
    _state->Life = {};
}

Task Task::promise_type::get_return_object() {
    _state->Coroutine = Coroutine::from_promise(*this);
    _engine->Tasks().Adopt(_state);
    return Task(_state);
}

void Task::promise_type::return_void() {
    // A task stopped while its body ran stays stopped, even if the body reaches its end.
    if (_state->Result == Outcome::Pending) _state->Result = Outcome::Completed;
}

void Task::promise_type::unhandled_exception() {
    _state->Failure = std::current_exception();
    if (_state->Result == Outcome::Pending) _state->Result = Outcome::Failed;
}

struct Resumer::Ticket {
    /// Emptied by the first call.
    std::weak_ptr<TaskState> Waiting;
};

Resumer::Resumer(Task::Coroutine coroutine) : _ticket(std::make_shared<Ticket>()) {
    const auto& state = coroutine.promise()._state;
    _ticket->Waiting = state;
    state->Ticket = _ticket;
    state->IsSuspended = true;
}

void Resumer::operator()() const {
    // The ticket is emptied before the task goes on, so a second call from within does nothing.
    // The locked pointer keeps the state in memory until Resume returns.
    if (IsWanted()) std::exchange(_ticket->Waiting, {}).lock()->Resume();
}

bool Resumer::IsWanted() const {
    const auto state = _ticket ? _ticket->Waiting.lock() : nullptr;
    return state && state->IsRunning() && state->Ticket.lock() == _ticket;
}

Lifetime Resumer::GetLifetime() const {
    return IsWanted() ? _ticket->Waiting.lock()->Life : Lifetime();
}

} // namespace Platform::Engine
