#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/framework/event/i_event_dispatcher.h"
#include "client/framework/locator/base_service.h"
#include "platform/engine/lifetime/signal.h"

namespace Com::Orbelin::Framework {

class EventDispatcher final : public BaseService, public IEventDispatcher {
public:
    void Subscribe(std::string_view eventName, EventCallback listener) override;
    void Unsubscribe(std::string_view eventName, const Owner& owner, std::optional<HandlerId> handler) override;
    void UnsubscribeAll(const Owner& owner) override;
    void Fire(std::string_view eventName, const Payload& event) override;

    /// The subscriptions that have not ended, for tests that look for leaks.
    std::size_t ListenerCount() const;

private:
    /// The listeners of one name.
    class GameEvent {
    public:
        void Add(EventCallback listener);
        void Remove(const Owner& owner, std::optional<HandlerId> handler);
        void Invoke(const Payload& event) { _fired.Emit(event); }
        std::size_t ListenerCount() const;

    private:
        struct Identity {
            Lifetime Life;
            std::optional<HandlerId> Handler;
            Connection Link;
        };

        Signal<const Payload&> _fired;
        std::vector<Identity> _identities;
    };

    GameEvent* Find(std::string_view eventName);

    std::map<std::string, GameEvent, std::less<>> _eventDictionary;
};

} // namespace Com::Orbelin::Framework
