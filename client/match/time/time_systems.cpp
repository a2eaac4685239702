/*
 * Takes the frame's time off delays and remaining times, and adds it to the game's time. Paused
 * entities keep both counts as they are. The delay system is added first, because the remaining
 * times look at whether a delay is still there.
 */
#include "client/match/time/time_systems.h"

#include <algorithm>

#include "client/match/simulation/visual_system.h"
#include "platform/engine/engine.h"

namespace Game::Gameplay {
namespace {

// Stops at zero: with 0.01 s left, a frame of 0.016 s gives 0 and not -0.006.
float LeftAfterThisFrame(const Engine& engine, float seconds) {
    return std::max(seconds - engine.Time().Delta(), 0.0f);
}

class ReduceDelaySystem final : public ExecuteSystem {
public:
    using ExecuteSystem::ExecuteSystem;

private:
    void Execute() override {
        for (const GameEntity& entity : Context().GetEntities(GameMatcher::Delay())) {
            if (entity.isPaused()) continue;

            entity.ReplaceDelay(LeftAfterThisFrame(GetEngine(), entity.delay().Value));
            // The end of a delay shows as the loss of the component, which is what matchers with
            // NoneOf(Delay) wait for.
            if (entity.delay().Value <= 0) entity.RemoveDelay();
        }
    }
};

/// A remaining time begins to run in the step in which the delay before it ends.
class ReduceRemainingTimeSystem final : public ExecuteSystem {
public:
    using ExecuteSystem::ExecuteSystem;

private:
    void Execute() override {
        for (const GameEntity& entity : Context().GetEntities(GameMatcher::RemainingTime())) {
            if (entity.isPaused() || entity.hasDelay()) continue;

            // Unlike a delay, a remaining time that has run out stays on the entity, at zero.
            entity.ReplaceRemainingTime(LeftAfterThisFrame(GetEngine(), entity.remainingTime().Value));
        }
    }
};

class UpdateGameTimeSystem final : public ExecuteSystem {
public:
    explicit UpdateGameTimeSystem(const VisualServices& services) : ExecuteSystem(services) {
        // Execute adds to the value before it, so there must be one from the start.
        Context().SetGameTime(0);
    }

private:
    void Execute() override {
        Context().ReplaceGameTime(Context().gameTime().Value + GetEngine().Time().Delta(Timeline::Unscaled));
    }
};

} // namespace

TimeSystems::TimeSystems(const VisualServices& services) {
    Add<ReduceDelaySystem>(services);
    Add<ReduceRemainingTimeSystem>(services);
    Add<UpdateGameTimeSystem>(services);
}

} // namespace Game::Gameplay
