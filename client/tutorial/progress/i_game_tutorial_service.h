#pragma once

#include <string_view>

#include "client/app/game_namespace.h"
#include "client/framework/locator/i_service.h"
#include "client/tutorial/progress/tutorial_steps.h"
#include "shared/state/host/tutorial_service.h"

namespace Game::Tutorial {

/// The preference that switches the tutorial on (1, the default) or off.
inline constexpr std::string_view TutorialModeKey = "isTutorialMode";
/// The preference that counts the light briefings of an extra move.
inline constexpr std::string_view SoftExtraMoveShowedCountKey = "SoftExtraMoveShowedCount";

/// The player's progress through the tutorial.
class IGameTutorialService : public IService, public ZQ::Tessaro::SharedSimulation::ITutorialService {
public:
    using ITutorialService::AreRequirementsMet;
    using ITutorialService::CompleteStep;
    using ITutorialService::IsStepComplete;

    /// `AreRequirementsMet(Steps::PressPlay)`
    bool AreRequirementsMet(StageStepKey step) const { return AreRequirementsMet(step.StageId, step.StepId); }
    bool IsStepComplete(StageStepKey step) const { return IsStepComplete(step.StageId, step.StepId); }
    void CompleteStep(StageStepKey step) { CompleteStep(step.StageId, step.StepId); }

    /// Completing a step saves nothing: what came after the last save is played again in the next run.
    virtual void SaveData() = 0;
    virtual bool IsTutorialCompleted() const = 0;
};

} // namespace Game::Tutorial
