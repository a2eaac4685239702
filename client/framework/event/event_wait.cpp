#include "client/framework/event/event_wait.h"

#include <optional>

#include "client/framework/event/i_event_dispatcher.h"

namespace Com::Orbelin::Framework {

/// As an owner, it ends the subscription together with the wait.
struct EventCatcher::State final : Owner {
    void Catch(const Payload& payload) {
        EndOwnedWork();
        Event = payload;
        // A copy, since the task that goes on destroys this state.
        if (const auto resume = Resume) (*resume)();
    }

    std::optional<Payload> Event;
    std::optional<Resumer> Resume;
};

EventCatcher::EventCatcher(IEventDispatcher& dispatcher, std::string_view eventName)
    : _state(std::make_shared<State>()) {
    dispatcher.Subscribe(
        eventName, {.Life = *_state, .Call = [state = _state.get()](const Payload& event) { state->Catch(event); }});
}

bool EventCatcher::await_ready() const {
    return _state->Event.has_value();
}

void EventCatcher::await_suspend(Task::Coroutine coroutine) const {
    _state->Resume.emplace(coroutine);
}

const Payload& EventCatcher::Caught() const {
    return _state->Event.value();
}

} // namespace Com::Orbelin::Framework
