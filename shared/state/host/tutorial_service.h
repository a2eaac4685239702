#pragma once

namespace ZQ::Tessaro::SharedSimulation {

/// The player's progress through the tutorial, kept by the host. The scripted opponent acts on it.
class ITutorialService {
public:
    virtual ~ITutorialService() = default;

    virtual bool IsStageComplete(int stageId) const = 0;
    virtual bool IsStepComplete(int stageId, int stepId) const = 0;
    virtual void CompleteStep(int stageId, int stepId) = 0;
    virtual void CompleteTutorial() = 0;
    virtual void ResetTutorial() = 0;

    /// Whether the step is due. The simulation remembers no scripted action, so for one that is to happen once the
    /// answer must change when its step is completed.
    virtual bool AreRequirementsMet(int stageId, int stepId) const = 0;
};

} // namespace ZQ::Tessaro::SharedSimulation
