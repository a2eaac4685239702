#include "client/match/turns/interaction_systems.h"

#include "client/match/simulation/visual_system.h"

namespace Game::Gameplay {
namespace {

/// A turn that a resynchronisation restores has no banner to wait for.
class DisableInteractionOnTurnChangeSystem final : public ReactiveSystem {
public:
    explicit DisableInteractionOnTurnChangeSystem(const VisualServices& services)
        : ReactiveSystem(services, Added(GameMatcher::CurrentTurn())) {}

private:
    bool Filter(GameEntity player) override { return player.isCurrentTurn() && !player.isSynced(); }

    void Execute(Entities) override {
        LogTrace("Interaction locked on turn change.");
        Context().isInteractionLock(true);
    }
};

/// The wave of bounces after the banner is the last thing that a change of turn shows.
class EnableInteractionOnTurnChangeFinishSystem final : public InitializeSystem {
public:
    using InitializeSystem::InitializeSystem;

private:
    void Initialize() override {
        Subscribe(EventNames::PieceAnimationCompleted,
                  &EnableInteractionOnTurnChangeFinishSystem::OnPieceAnimationCompleted);
    }

    void OnPieceAnimationCompleted() { Context().isInteractionLock(false); }
};

} // namespace

InteractionSystems::InteractionSystems(const VisualServices& services) {
    Add<DisableInteractionOnTurnChangeSystem>(services);
    Add<EnableInteractionOnTurnChangeFinishSystem>(services);
}

} // namespace Game::Gameplay
