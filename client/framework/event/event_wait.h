#pragma once

#include <memory>
#include <string_view>

#include "client/framework/event/payload.h"
#include "platform/engine/task/task.h"

namespace Com::Orbelin::Framework {

class IEventDispatcher;

/// Catches the first firing of a name from the moment it is made, for one `co_await`.
class EventCatcher {
public:
    EventCatcher(IEventDispatcher& dispatcher, std::string_view eventName);

    bool await_ready() const;
    void await_suspend(Task::Coroutine coroutine) const;

protected:
    const Payload& Caught() const;

private:
    struct State;

    std::shared_ptr<State> _state;
};

/// What `NextEvent<T>` returns.
template <class T>
class [[nodiscard]] EventWait : public EventCatcher {
public:
    using EventCatcher::EventCatcher;

    T await_resume() const { return Caught().template As<T>(); }
};

} // namespace Com::Orbelin::Framework
