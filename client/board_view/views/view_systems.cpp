/*
 * Puts the pool mediator into the context and loads views for the entities that ask for them. The
 * two jobs are separate groups, so whoever assembles the systems can place them apart. Loading
 * takes the mediator from the services and not from the context.
 */
#include "client/board_view/views/view_systems.h"

#include "client/board_view/views/scene_view_service.h"
#include "client/match/simulation/visual_system.h"

namespace Game::Gameplay {
namespace {

class InitializePoolMediatorSystem final : public InitializeSystem {
public:
    using InitializeSystem::InitializeSystem;

private:
    void Initialize() override { Context().SetPoolMediator(Services().Scene.PoolMediator); }
};

/// Also runs when an entity loses its view while it names another.
class LoadAssetSystem final : public ReactiveSystem {
public:
    // Bind adds View before it removes the request, so a bound entity no longer matches.
    explicit LoadAssetSystem(const VisualServices& services)
        : ReactiveSystem(
              services,
              Added(GameMatcher::AnyOf(GameMatcher::Asset(), GameMatcher::PoolType()).NoneOf(GameMatcher::View()))) {}

private:
    void Execute(Entities entities) override {
        for (const GameEntity& entity : entities) {
            // If the entity was bound elsewhere in the meantime, as SyncBoard does for its pieces,
            // its request is gone and this does nothing.
            SceneViewService::LoadAsset(*this, Services().Contexts, entity, Services().Scene.PoolMediator);
        }
    }
};

} // namespace

PoolSystems::PoolSystems(const VisualServices& services) {
    Add<InitializePoolMediatorSystem>(services);
}

ViewLoadingSystems::ViewLoadingSystems(const VisualServices& services) {
    Add<LoadAssetSystem>(services);
}

} // namespace Game::Gameplay
