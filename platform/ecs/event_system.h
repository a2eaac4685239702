#pragma once

#include "platform/ecs/listener.h"
#include "platform/ecs/reactive_system.h"

namespace Platform::Ecs {

/// Tells an entity's listeners that its event component was added or replaced. The generator derives one per event.
template <class TContext, class TListener>
class EventSystem : public ReactiveSystem<TContext> {
public:
    using typename ReactiveSystem<TContext>::EntityType;
    using typename ReactiveSystem<TContext>::Entities;

    EventSystem(TContext& context, ComponentId event, ComponentId listeners)
        : ReactiveSystem<TContext>(context, Added(ComponentMatcher<EntityType>(event))),
          _eventWithListeners(MatcherFactory<EntityType>::AllOf(event, listeners)) {}

protected:
    /// Calls from a copy of the list, so that a listener may add or remove listeners meanwhile.
    template <class TCall>
    void CallEach(const ListenerList<TListener>& listeners, TCall call) {
        _listenerBuffer = listeners;
        for (const auto& handle : _listenerBuffer) {
            if (TListener* listener = handle.Get()) call(*listener);
        }
    }

private:
    virtual void Dispatch(const EntityType& entity) = 0;

    bool Filter(EntityType entity) final { return _eventWithListeners.Matches(entity); }

    void Execute(Entities entities) final {
        for (const EntityType& entity : entities) {
            // The listeners of an earlier entity may have destroyed this one.
            if (_eventWithListeners.Matches(entity)) Dispatch(entity);
        }
    }

    Matcher<EntityType> _eventWithListeners;
    ListenerList<TListener> _listenerBuffer;
};

} // namespace Platform::Ecs
