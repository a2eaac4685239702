/*
 * Advances the time components of timer entities by the controller's DeltaTime. A pause or a delay
 * freezes clocks and countdowns, while the delay itself runs down unless its timer is paused. The
 * rules share no state but these components, so the order in which they are added decides what a
 * timer sees within one tick.
 */
#include "shared/board/time/time_systems.h"

#include <algorithm>

#include "shared/board/simulation/gameplay_controller_interface.h"
#include "shared/board/time/countdown_rule.h"
#include "shared/state/game/delay_definitions.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

bool IsFrozen(const ServerEntity& timer) {
    return timer.isPause() || timer.hasDelay();
}

// Stops at 0: a step of 0.5 from 0.2 gives 0, and the surplus 0.3 is dropped.
float RunDown(float seconds, float step) {
    return std::max(seconds - step, 0.0f);
}

/// Runs holds down. One that ends here already lets its timer count this tick.
class ReduceDelaySystem final : public ExecuteRule {
public:
    using ExecuteRule::ExecuteRule;

private:
    void Execute() override {
        for (const ServerEntity& timer : Context().GetEntities(ServerMatcher::Delay())) {
            if (timer.isPause()) continue;

            timer.ReplaceDelay(RunDown(timer.delay().Value, Services().Controller.DeltaTime()));
            // The component has to go, because IsFrozen asks whether a delay exists and not how
            // long it is.
            if (timer.delay().Value <= 0) timer.RemoveDelay();
        }
    }
};

/// Counts up from each timestamp.
class CalculateElapsedTimeSystem final : public ExecuteRule {
public:
    using ExecuteRule::ExecuteRule;

private:
    void Execute() override {
        for (const ServerEntity& timer : Context().GetEntities(ServerMatcher::Timestamp())) {
            if (IsFrozen(timer)) continue;

            const float elapsed = timer.hasElapsedTime() ? timer.elapsedTime().Value : 0;
            timer.ReplaceElapsedTime(elapsed + Services().Controller.DeltaTime());
        }
    }
};

/// Counts down from each duration, and leaves a countdown alone once it has reached 0.
class CalculateRemainingTimeSystem final : public ExecuteRule {
public:
    using ExecuteRule::ExecuteRule;

private:
    void Execute() override {
        const IGameplayController& controller = Services().Controller;
        for (const ServerEntity& timer : Context().GetEntities(ServerMatcher::Duration())) {
            // Writing 0 again in later ticks would trigger the rules built on CountdownRule once
            // more, so a finished countdown is skipped.
            if (IsFrozen(timer) || HasRunOut(timer)) continue;

            // Elapsed time was already advanced this tick, so a timer stamped here starts counting
            // up in the next one.
            if (!timer.hasTimestamp()) timer.AddTimestamp(controller.CurrentTime());
            // Duration is only the starting value. A duration of 30 with a step of 0.1 leaves
            // 29.9, and later ticks continue from there.
            const float remaining = timer.hasRemainingTime() ? timer.remainingTime().Value : timer.duration().Value;
            timer.ReplaceRemainingTime(RunDown(remaining, controller.DeltaTime()));
        }
    }
};

class CreateDelayDefinitionsSystems final : public InitializeRule {
public:
    using InitializeRule::InitializeRule;

    void Initialize() override { Context().SetDelayDefinitions(Services().Delays); }
};

} // namespace

TimeSystems::TimeSystems(const SimulationServices& services) {
    Add<ReduceDelaySystem>(services);
    Add<CalculateElapsedTimeSystem>(services);
    Add<CalculateRemainingTimeSystem>(services);
    Add<CreateDelayDefinitionsSystems>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
