/*
 * Runs the same clean-up from two triggers: one when an entity is marked, the other when its delay
 * is removed. An entity marked while its delay still runs is passed over by the first system and
 * destroyed by the second once the delay is gone. The view is sent away before its entity is
 * destroyed.
 */
#include "client/match/disposal/disposal_systems.h"

#include "client/match/simulation/visual_system.h"
#include "platform/engine/engine.h"

namespace Game::Gameplay {
namespace {

/// Destroys the marked entities that wait for nothing, among those that its trigger brings.
class DestroyMarkedForDisposeEntitiesSystem : public ReactiveSystem {
public:
    explicit DestroyMarkedForDisposeEntitiesSystem(
        const VisualServices& services, const Ecs::Trigger<GameEntity>& trigger = Added(GameMatcher::Dispose()))
        : ReactiveSystem(services, trigger) {}

private:
    // Needed for both triggers: an entity that merely loses its delay without being marked lives
    // on.
    bool Filter(GameEntity entity) override { return entity.isMarkedForDispose() && !entity.hasDelay(); }

    void Execute(Entities entities) override {
        for (const GameEntity& entity : entities) {
            GetEngine().Log().Guard([&entity] { DisposeView(entity); });
            // The view goes first because it is reached through the entity. The entity is checked
            // again, as it may be gone by now.
            if (entity) entity.Destroy();
        }
    }

    static void DisposeView(const GameEntity& entity) {
        if (!entity.hasView() || !entity.view().Instance) return;

        // The delay is handed to the view alone; the entity does not wait for it.
        entity.view().Instance->Dispose(entity.hasViewDisposeDelay() ? entity.viewDisposeDelay().Value : 0);
    }
};

/// The same for those that were marked while they still waited.
class DestroyDelayedDisposeEntitiesOnDelayRemovedSystem final : public DestroyMarkedForDisposeEntitiesSystem {
public:
    explicit DestroyDelayedDisposeEntitiesOnDelayRemovedSystem(const VisualServices& services)
        : DestroyMarkedForDisposeEntitiesSystem(services, Removed(GameMatcher::Delay())) {}
};

} // namespace

DisposalSystems::DisposalSystems(const VisualServices& services) {
    Add<DestroyMarkedForDisposeEntitiesSystem>(services);
    Add<DestroyDelayedDisposeEntitiesOnDelayRemovedSystem>(services);
}

} // namespace Game::Gameplay
