#pragma once

#include "client/match/simulation/visual_services.h"
#include "platform/ecs/systems.h"

namespace Game::Gameplay {

/// Sets the match's counters to zero. Each feature counts its own events.
class CountContainerSystems final : public Ecs::Systems {
public:
    explicit CountContainerSystems(const VisualServices& services);
};

/// Counts the gestures that led to no swap. It follows `SwitchSystems`, whose markers last one step.
class SwitchAnalyticsSystems final : public Ecs::Systems {
public:
    explicit SwitchAnalyticsSystems(const VisualServices& services);
};

/// Notes the tools that the player used.
class ToolAnalyticsSystems final : public Ecs::Systems {
public:
    explicit ToolAnalyticsSystems(const VisualServices& services);
};

/// Reports the turns that the player lost to the clock.
class TurnAnalyticsSystems final : public Ecs::Systems {
public:
    explicit TurnAnalyticsSystems(const VisualServices& services);
};

} // namespace Game::Gameplay
