/*
 * Declares the service behind IGameTutorialService: its public calls ask about or change the
 * completed steps and stages, and its private ones judge conditions against the stage data.
 */
#pragma once

#include <vector>

#include "client/framework/locator/base_service.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"

namespace Game::Tutorial {

// Forward declarations are enough, since the class names both types only in references.
struct PrerequisiteData;
struct StageData;

class GameTutorialService final : public BaseService, public IGameTutorialService {
public:
    bool IsStageComplete(int stageId) const override;
    bool IsStepComplete(int stageId, int stepId) const override;
    bool AreRequirementsMet(int stageId, int stepId) const override;
    bool IsTutorialCompleted() const override;

    /// Throws for a stage that the tutorial does not have.
    void CompleteStep(int stageId, int stepId) override;
    // Saves at once, unlike CompleteStep.
    void CompleteTutorial() override;
    void ResetTutorial() override;
    void SaveData() override;

private:
    // Progress is read here, so before this call both lists are empty.
    void Initialized() override { Load(); }
    void Load();

    const std::vector<StageData>& GetStages() const;
    bool Holds(const PrerequisiteData& prerequisite, int stageId) const;
    bool AreRequiredStepsComplete(const StageData& stage) const;
    void CompleteStage(const StageData& stage);
    void AnnounceActiveSteps();

    // Both in the order of completion.
    std::vector<int> _completedStages;
    std::vector<StageStepKey> _completedSteps;
};

} // namespace Game::Tutorial
