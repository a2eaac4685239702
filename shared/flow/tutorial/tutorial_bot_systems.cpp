/*
 * Plans the scripted actions of the bot opponent in the tutorial. Each Decide asks the host's
 * tutorial service whether its step is due or its stage complete, or looks for an ordinary swap,
 * and then plans a tool, a switch or the booster through BotDecisionRule. The hammer and shuffle
 * systems complete their step as they plan; the swap systems only read theirs. The host must
 * provide a tutorial service before any of these run.
 */
#include "shared/flow/tutorial/tutorial_bot_systems.h"

#include "shared/board/pieces/random_pieces.h"
#include "shared/flow/bots/bot_action_systems.h"
#include "shared/flow/bots/bot_decision_rule.h"
#include "shared/flow/bots/bot_extensions.h"
#include "shared/flow/move_finder/move_finder_service.h"
#include "shared/state/host/tutorial_service.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// A step of the host's tutorial.
struct Cue {
    // The stage comes first in the braces below, so {3, 8} is step 8 of stage 3. Both are plain
    // ints, and a swapped pair would still compile.
    int StageId;
    int StepId;
};

constexpr Cue QuickSwapCue{1, 5};
constexpr Cue RedSwapCue{2, 8};
constexpr Cue HammerCue{3, 8};
constexpr Cue ShuffleCue{3, 10};
/// The opponent leaves its booster alone until the player has finished this stage.
constexpr int BoosterStageId = 2;

class TutorialDecisionRule : public BotDecisionRule {
public:
    using BotDecisionRule::BotDecisionRule;

protected:
    ITutorialService& Tutorial() const { return *Services().Tutorial; }

    bool IsDue(Cue cue) const { return Tutorial().AreRequirementsMet(cue.StageId, cue.StepId); }

    /// Completes the step if it is due.
    bool Take(Cue cue) const {
        if (!IsDue(cue)) return false;
        Tutorial().CompleteStep(cue.StageId, cue.StepId);
        return true;
    }

    // Needs at least one piece on the board, since at(0) throws on an empty result.
    PieceIndex DrawTarget() const { return GetRandomPiecesOnBoard(Context(), Random(), 1).at(0).pieceIndex().Value; }
};

class CreateTutorialBotHammerMoveSystem final : public TutorialDecisionRule {
public:
    using TutorialDecisionRule::TutorialDecisionRule;

private:
    void Decide() override {
        if (!Take(HammerCue)) return;

        // Delay and target are fetched in separate statements because C++ leaves the order of
        // evaluating arguments open. Inside the call, compilers could differ on which comes first.
        const float delay = DrawDelay();
        const PieceIndex target = DrawTarget();
        PlanTool(ToolType::Hammer, target, delay);
    }
};

class CreateTutorialBotShuffleUseSystem final : public TutorialDecisionRule {
public:
    using TutorialDecisionRule::TutorialDecisionRule;

private:
    static constexpr float ShuffleUseCooldown = 5.0f;

    void Decide() override {
        // A shuffle has no target cell, so a default index fills the parameter. No delay is drawn
        // unless the step was taken.
        if (Take(ShuffleCue)) PlanTool(ToolType::Shuffle, PieceIndex(), DrawDelay(), ShuffleUseCooldown);
    }
};

class CreateTutorialBotMoveForRedPieceSystem final : public TutorialDecisionRule {
public:
    using TutorialDecisionRule::TutorialDecisionRule;

private:
    void Decide() override {
        // Only asks and does not complete the step, so it can plan again while the step stays due.
        // Without a red move it logs and plans nothing.
        if (!IsDue(RedSwapCue)) return;

        if (const auto move = Services().MoveFinder.GetPotentialMove(Context(), PieceColor::Red)) {
            PlanSwitch(*move, DrawDelay());
        } else {
            Log().Info("Can't find move for bot red color!s");
        }
    }
};

class CreateTutorialBotBoosterUseSystem final : public TutorialDecisionRule {
public:
    using TutorialDecisionRule::TutorialDecisionRule;

private:
    void Decide() override {
        // The stage is tested first, so WantsBooster is not called before it is complete.
        if (!Tutorial().IsStageComplete(BoosterStageId) || !WantsBooster()) return;

        const float delay = DrawDelay();
        const PieceIndex target = DrawTarget();
        PlanBooster(target, delay);
    }
};

/// Leaves the player's colour to the player, as long as there is another move.
class CreateTutorialDelayedBotSwitchAttemptSystem final : public TutorialDecisionRule {
public:
    using TutorialDecisionRule::TutorialDecisionRule;

private:
    static constexpr float QuickSwapDelay = 4.0f;

    void Decide() override {
        // The colour passed to FindMove is the player's: Red when the bot collects Blue, and Blue
        // in every other case.
        const bool collectsBlue = GetBotEntity(Context()).boosterCollectionColor().Color == PieceColor::Blue;
        if (const auto move = FindMove(collectsBlue ? PieceColor::Red : PieceColor::Blue)) {
            PlanSwitch(*move, GetBotSwitchMoveDelayInTutorial());
        } else {
            WaitForAMove();
        }
    }

    // While the quick swap step is due, the delay is a fixed 4 seconds and DrawDelay is not
    // called.
    float GetBotSwitchMoveDelayInTutorial() const { return IsDue(QuickSwapCue) ? QuickSwapDelay : DrawDelay(); }
};

} // namespace

TutorialBotSystems::TutorialBotSystems(const SimulationServices& services) {
    Add<CreateTutorialBotHammerMoveSystem>(services);
    Add<CreateTutorialBotShuffleUseSystem>(services);
    Add<CreateTutorialBotMoveForRedPieceSystem>(services);
    Add<CreateTutorialBotBoosterUseSystem>(services);
    Add<CreateTutorialDelayedBotSwitchAttemptSystem>(services);
    // Added after the decision systems, so that actions are handled once the plans have been made.
    Add<BotActionSystems>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
