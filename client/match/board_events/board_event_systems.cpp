/*
 * Moves board events through their life by watching components. One system makes the next queued
 * event current when none is, one activates it once its `Delay` is gone, and one ends it when its
 * `RemainingTime` has run out, which frees the place for the next.
 */
#include "client/match/board_events/board_event_systems.h"

#include "client/match/simulation/visual_system.h"

namespace Game::Gameplay {
namespace {

class PlayBoardEventsSystem final : public ExecuteSystem {
public:
    using ExecuteSystem::ExecuteSystem;

private:
    void Execute() override {
        if (!BoardEvents().IsEventInProgress() && !BoardEvents().IsEventQueueEmpty()) BoardEvents().PlayNextEvent();
    }
};

class ActivateCurrentBoardEventOnDelayRemoveSystem final : public ReactiveSystem {
public:
    explicit ActivateCurrentBoardEventOnDelayRemoveSystem(const VisualServices& services)
        : ReactiveSystem(services, Removed(GameMatcher::Delay())) {}

private:
    bool Filter(GameEntity entity) override {
        // Checks the present state, since the entity may have changed after the removal that
        // triggered this. Other entities that lose a `Delay` are ignored.
        return !entity.hasDelay() && entity.isCurrentBoardEvent() && !entity.isActive();
    }

    // One event is current at a time, so the first entity is the only one expected.
    void Execute(Entities entities) override { entities.front().isActive(true); }
};

class DestroyBoardEventWhenRemainingTimeReachesZeroSystem final : public ReactiveSystem {
public:
    explicit DestroyBoardEventWhenRemainingTimeReachesZeroSystem(const VisualServices& services)
        : ReactiveSystem(services, Added(GameMatcher::RemainingTime())) {}

private:
    bool Filter(GameEntity entity) override {
        // `hasBoardEvent` keeps out other entities with a remaining time.
        return entity.hasBoardEvent() && entity.hasRemainingTime() && entity.remainingTime().Value <= 0;
    }

    void Execute(Entities entities) override {
        for (const GameEntity& boardEvent : entities) EndBoardEvent(boardEvent);
    }
};

} // namespace

BoardEventSystems::BoardEventSystems(const VisualServices& services) {
    Add<PlayBoardEventsSystem>(services);
    Add<ActivateCurrentBoardEventOnDelayRemoveSystem>(services);
    Add<DestroyBoardEventWhenRemainingTimeReachesZeroSystem>(services);
}

} // namespace Game::Gameplay
