#include "client/framework/event/event_dispatcher.h"

#include <algorithm>
#include <utility>

namespace Com::Orbelin::Framework {

void EventDispatcher::Subscribe(std::string_view eventName, EventCallback listener) {
    _eventDictionary[std::string(eventName)].Add(std::move(listener));
}

void EventDispatcher::Unsubscribe(std::string_view eventName, const Owner& owner, std::optional<HandlerId> handler) {
    if (GameEvent* listeners = Find(eventName)) listeners->Remove(owner, handler);
}

void EventDispatcher::UnsubscribeAll(const Owner& owner) {
    for (auto& [name, listeners] : _eventDictionary) listeners.Remove(owner, std::nullopt);
}

void EventDispatcher::Fire(std::string_view eventName, const Payload& event) {
    // The copy keeps the value for the later listeners, should an earlier one destroy whoever holds the payload.
    if (GameEvent* listeners = Find(eventName)) listeners->Invoke(Payload(event));
}

std::size_t EventDispatcher::ListenerCount() const {
    std::size_t count = 0;
    for (const auto& [name, listeners] : _eventDictionary) count += listeners.ListenerCount();
    return count;
}

EventDispatcher::GameEvent* EventDispatcher::Find(std::string_view eventName) {
    const auto entry = _eventDictionary.find(eventName);
    return entry == _eventDictionary.end() ? nullptr : &entry->second;
}

void EventDispatcher::GameEvent::Add(EventCallback listener) {
    std::erase_if(_identities, [](const Identity& identity) { return !identity.Life.IsAlive(); });
    _identities.push_back({listener.Life, listener.Handler, _fired.Connect(listener.Life, std::move(listener.Call))});
}

std::size_t EventDispatcher::GameEvent::ListenerCount() const {
    return std::ranges::count_if(_identities, [](const Identity& identity) { return identity.Life.IsAlive(); });
}

void EventDispatcher::GameEvent::Remove(const Owner& owner, std::optional<HandlerId> handler) {
    std::erase_if(_identities, [&](const Identity& identity) {
        const bool matches = identity.Life.BelongsTo(owner) && (!handler || identity.Handler == handler);
        if (matches) _fired.Disconnect(identity.Link);
        return matches;
    });
}

} // namespace Com::Orbelin::Framework
