#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

#include "client/framework/event/event_callback.h"
#include "client/framework/event/event_wait.h"
#include "client/framework/locator/service_layer.h"

namespace Com::Orbelin::Framework {

/// Access to named events, on top of the services. Its subscriptions end with its owner.
class IEventLayer : public IServiceLayer {
public:
    /// `Subscribe(EventNames::UpdateScore, &ScoreMediator::OnScore)`. The handler takes nothing, the `Payload`, or the
    /// payload's class; any other payload then throws.
    template <class Self, class Function>
    void Subscribe(std::string_view eventName, Function Self::*handler) {
        Self& self = dynamic_cast<Self&>(*this);
        Listen(eventName, IdOfHandler(handler),
               [&self, handler](const Payload& event) { CallHandler(self, handler, event); });
    }

    /// The same for a lambda.
    template <class Lambda>
    requires std::is_class_v<Lambda>
    void Subscribe(std::string_view eventName, Lambda handler) {
        Listen(eventName, std::nullopt, [handler = std::move(handler)](const Payload& event) mutable {
            CallHandler(handler, &Lambda::operator(), event);
        });
    }

    /// Ends every subscription of this handler to the name. It still runs in a dispatch that has already begun.
    template <class Self, class Function>
    void Unsubscribe(std::string_view eventName, Function Self::*handler) {
        StopListening(eventName, IdOfHandler(handler));
    }
    /// The same for all of its handlers, lambdas too.
    void Unsubscribe(std::string_view eventName) { StopListening(eventName, std::nullopt); }
    void UnsubscribeAll();

    /// Runs the listeners now. An exception in one ends the dispatch and reaches the caller.
    void Fire(std::string_view eventName, const Payload& event = {}) const;

    /// `const auto reply = co_await NextEvent<LoginEvent>(name)`. It listens from this call on, so it can be made
    /// before the request and awaited after it.
    template <class T = Payload>
    EventWait<T> NextEvent(std::string_view eventName) const {
        return {GetEventDispatcher(), eventName};
    }

protected:
    ~IEventLayer() = default;

private:
    IEventDispatcher& GetEventDispatcher() const;
    void Listen(std::string_view eventName, std::optional<HandlerId> handler, std::function<void(const Payload&)> call);
    void StopListening(std::string_view eventName, std::optional<HandlerId> handler);
};

/// For a plain object: derive from it or hold one, and construct it from the engine.
using EventLayer = Layer<Owner, IEventLayer>;

} // namespace Com::Orbelin::Framework
