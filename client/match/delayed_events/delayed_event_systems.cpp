/*
 * Waits for the delay component to leave an entity, marks that entity for disposal and fires the
 * event it carries.
 */
#include "client/match/delayed_events/delayed_event_systems.h"

#include "client/match/simulation/visual_system.h"

namespace Game::Gameplay {
namespace {

class FireFrameworkEventOnDelayFinishSystem final : public ReactiveSystem {
public:
    explicit FireFrameworkEventOnDelayFinishSystem(const VisualServices& services)
        : ReactiveSystem(services, Removed(GameMatcher::Delay())) {}

private:
    // The delay is checked again because it may have been put back since its removal was noticed.
    bool Filter(GameEntity entity) override { return entity.hasDelayedFrameworkEvent() && !entity.hasDelay(); }

    // A listener may destroy entities, this one and those still to come.
    void Execute(Entities entities) override {
        for (const GameEntity& entity : entities) {
            if (!entity) continue;

            // Copied, and the entity marked, before firing: the listener may destroy the entity
            // with its component, and if it throws the mark is already set.
            const DelayedFrameworkEventComponent delayed = entity.delayedFrameworkEvent();
            entity.isMarkedForDispose(true);
            Fire(delayed.EventName, delayed.Event);
        }
    }
};

} // namespace

DelayedEventSystems::DelayedEventSystems(const VisualServices& services) {
    Add<FireFrameworkEventOnDelayFinishSystem>(services);
}

} // namespace Game::Gameplay
