#pragma once

#include <optional>
#include <string_view>

#include "client/framework/event/event_callback.h"
#include "client/framework/locator/i_service.h"

namespace Com::Orbelin::Framework {

/// Holds every subscription to a named event. `IEventLayer` is the short way to it.
class IEventDispatcher : public IService {
public:
    virtual void Subscribe(std::string_view eventName, EventCallback listener) = 0;
    /// Removes the owner's entries of one handler, or of all when none is given.
    virtual void Unsubscribe(std::string_view eventName, const Owner& owner, std::optional<HandlerId> handler) = 0;
    virtual void UnsubscribeAll(const Owner& owner) = 0;
    /// Runs the listeners that the name had when the call began, in order. An exception ends the dispatch.
    virtual void Fire(std::string_view eventName, const Payload& event) = 0;
};

} // namespace Com::Orbelin::Framework
