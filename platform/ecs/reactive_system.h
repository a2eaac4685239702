#pragma once

#include <span>
#include <vector>

#include "platform/ecs/collector.h"
#include "platform/ecs/system.h"

namespace Platform::Ecs {

/// A system that runs on the entities for which its trigger fired since its previous turn.
template <class TContext>
class ReactiveSystem : public ContextSystem<TContext> {
public:
    using EntityType = typename TContext::EntityType;

    /// In the order first collected, and never empty.
    using Entities = std::span<const EntityType>;

    ReactiveSystem(TContext& context, const Trigger<EntityType>& trigger)
        : ContextSystem<TContext>(context),
          _collector(context, trigger.Subject.Rule(), trigger.Event),
          _trigger(trigger) {
        this->StepOnlyFor(_collector);
    }

    void Step() final {
        if (!_collector.IsEmpty()) React();
    }

    void Activate() final { _collector.Activate(); }
    void Deactivate() final { _collector.Deactivate(); }

protected:
    /// Asked exactly once about each collected entity, destroyed ones included, before Execute. Unless overridden it
    /// passes those for which the trigger still holds: they still match (Added), or no longer do (Removed).
    virtual bool Filter(EntityType entity) {
        return _trigger.Subject.Matches(entity) == (_trigger.Event == GroupEvent::Added);
    }

private:
    virtual void Execute(Entities entities) = 0;

    void React();

    Collector _collector;
    /// Empty between turns; kept for its capacity.
    std::vector<EntityType> _spareBatch;
    Trigger<EntityType> _trigger;
};

// The collector is emptied first: what the system changes itself waits a tick, and an exception replays nothing.
template <class TContext>
void ReactiveSystem<TContext>::React() {
    std::vector<EntityType> batch = std::move(_spareBatch);
    _collector.MoveTo(batch);

    std::size_t passed = 0;
    for (EntityType& entity : batch) {
        if (Filter(entity)) batch[passed++] = std::move(entity);
    }
    if (passed > 0) Execute(Entities(batch.data(), passed));

    batch.clear();
    _spareBatch = std::move(batch);
}

} // namespace Platform::Ecs
