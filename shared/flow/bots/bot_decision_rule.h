#pragma once

#include <optional>

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// One thing that the bot may choose to do. A list asks its choices in order, until one of them makes a plan.
///
/// A seed must always give the same game, so every draw has a statement of its own.
class BotDecisionRule : public ReactiveRule {
public:
    explicit BotDecisionRule(const SimulationServices& services);

protected:
    /// The seconds after a booster's or a tool's use in which the bot watches its effect.
    static constexpr float DefaultBoosterUseCooldown = 2.5f;
    static constexpr float DefaultToolUseCooldown = 2.5f;

    /// Whether the booster is ready and the bot is in the mood. Only a ready booster costs a draw.
    bool WantsBooster() const;
    /// Draws the ordinary thinking time.
    float DrawDelay() const;
    /// The move that the bot would make, if need be one of the colour that it would rather leave alone.
    std::optional<PotentialMoveModel> FindMove(std::optional<PieceColor> avoidedColor = {}) const;

    // Each of these settles the decision.
    void PlanBooster(PieceIndex target, float delay) const;
    void PlanTool(ToolType tool, PieceIndex target, float delay, float cooldown = DefaultToolUseCooldown) const;
    void PlanSwitch(const PotentialMoveModel& move, float delay) const;
    void WaitForAMove() const;

private:
    /// Makes a plan, or leaves the decision to the next choice.
    virtual void Decide() = 0;

    void Execute(Entities) final;
    ServerEntity CreatePlan(float delay) const;
};

} // namespace ZQ::Tessaro::SharedSimulation
