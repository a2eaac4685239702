#include "client/framework/event/event_layer.h"

#include "client/framework/event/i_event_dispatcher.h"

namespace Com::Orbelin::Framework {

void IEventLayer::UnsubscribeAll() {
    GetEventDispatcher().UnsubscribeAll(GetOwner());
}

void IEventLayer::Fire(std::string_view eventName, const Payload& event) const {
    GetEventDispatcher().Fire(eventName, event);
}

IEventDispatcher& IEventLayer::GetEventDispatcher() const {
    return GetService<IEventDispatcher>();
}

void IEventLayer::Listen(std::string_view eventName, std::optional<HandlerId> handler,
                         std::function<void(const Payload&)> call) {
    GetEventDispatcher().Subscribe(eventName, {GetOwner(), handler, std::move(call)});
}

void IEventLayer::StopListening(std::string_view eventName, std::optional<HandlerId> handler) {
    GetEventDispatcher().Unsubscribe(eventName, GetOwner(), handler);
}

} // namespace Com::Orbelin::Framework
