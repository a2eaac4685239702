/*
 * Keeps the lists of completed tutorial steps and stages and fires events when they grow.
 * CompleteStep records a step, closes its stage once the required steps are done, then announces
 * the steps that are due, judged by the conditions in TutorialData. Changes stay in memory until
 * SaveData or CompleteTutorial writes them, and Load replaces both lists with what was saved.
 */
#include "client/tutorial/progress/game_tutorial_service.h"

#include <algorithm>

#include "client/app/names/event_names.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/services/analytics/i_analytics_service.h"
#include "client/tutorial/progress/tutorial_data.h"
#include "client/tutorial/progress/tutorial_progress_events.h"
#include "platform/core/lists.h"

namespace Game::Tutorial {
namespace {

using Containers::FindRow;

// Saving, loading and resetting must agree on these names; after a rename, Load finds nothing and
// starts with an empty list.
constexpr std::string_view TutorialStagePersistenceKey = "TutorialStages";
constexpr std::string_view TutorialStepPersistenceKey = "TutorialSteps";
constexpr int TutorialModeOn = 1;

} // namespace

bool GameTutorialService::IsStageComplete(int stageId) const {
    return Contains(_completedStages, stageId);
}

bool GameTutorialService::IsStepComplete(int stageId, int stepId) const {
    return Contains(_completedSteps, StageStepKey{stageId, stepId});
}

bool GameTutorialService::AreRequirementsMet(int stageId, int stepId) const {
    // With the tutorial switched off no step is due, so AnnounceActiveSteps fires nothing; an
    // unset preference counts as on.
    if (GetService<IPersistenceService>().GetInt(TutorialModeKey, TutorialModeOn) != TutorialModeOn) return false;

    const StageData* stage = FindRow(GetStages(), &StageData::StageId, stageId);
    if (!stage) {
        LogError(fmt::format("Can't find stage data for stage {}", stageId));
        return false;
    }
    const StepData* step = FindRow(stage->Steps, &StepData::StepId, stepId);
    if (!step) {
        LogError(fmt::format("Can't find step data for stage {} - step {}", stageId, stepId));
        return false;
    }
    // A step without prerequisites is due at once. Whether the step itself is already complete is
    // not asked here.
    return std::ranges::all_of(step->Prerequisites,
                               [&](const PrerequisiteData& prerequisite) { return Holds(prerequisite, stageId); });
}

bool GameTutorialService::IsTutorialCompleted() const {
    // Stages count from 1, so their count is also the last one's id: with three stages, only stage
    // 3 is looked up.
    return IsStageComplete(static_cast<int>(GetStages().size()));
}

void GameTutorialService::CompleteStep(int stageId, int stepId) {
    if (IsStageComplete(stageId) || IsStepComplete(stageId, stepId)) return;

    const StageData* stage = FindRow(GetStages(), &StageData::StageId, stageId);
    if (!stage) throw std::out_of_range(fmt::format("The tutorial has no stage {}.", stageId));

    // Recorded before the event, so a listener that asks this service already finds the step
    // complete.
    _completedSteps.push_back({stageId, stepId});
    Fire(EventNames::StepCompleted, TutorialStepCompletedEvent{stageId, stepId});
    // The stage closes before the announcement, because steps may have its completion as their
    // condition.
    if (AreRequiredStepsComplete(*stage)) CompleteStage(*stage);
    AnnounceActiveSteps();
    GetService<Analytics::IAnalyticsService>().SendSpecialEvent(
        "Tutorial", std::to_string(stageId), std::to_string(stepId), {}, Analytics::ParentTable::GAMEEVENT);
}

void GameTutorialService::CompleteTutorial() {
    // Fires StageCompleted for each stage not yet complete, but no step events and no analytics.
    for (const StageData& stage : GetStages()) CompleteStage(stage);
    SaveData();
}

void GameTutorialService::ResetTutorial() {
    auto& preferences = GetService<IPersistenceService>();
    for (const std::string_view key :
         {TutorialStagePersistenceKey, TutorialStepPersistenceKey, SoftExtraMoveShowedCountKey})
        preferences.DeleteData(key);
    // With the keys gone, loading falls back to empty lists, which clears the progress in memory
    // too. The tutorial mode is kept.
    Load();
}

void GameTutorialService::SaveData() {
    auto& preferences = GetService<IPersistenceService>();
    preferences.SaveData(TutorialStagePersistenceKey, _completedStages);
    preferences.SaveData(TutorialStepPersistenceKey, _completedSteps);
}

void GameTutorialService::Load() {
    const auto& preferences = GetService<IPersistenceService>();
    _completedStages = preferences.GetObject(TutorialStagePersistenceKey, std::vector<int>());
    _completedSteps = preferences.GetObject(TutorialStepPersistenceKey, std::vector<StageStepKey>());
}

const std::vector<StageData>& GameTutorialService::GetStages() const {
    return TutorialData::Instance(GetEngine()).Stages;
}

bool GameTutorialService::Holds(const PrerequisiteData& prerequisite, int stageId) const {
    // A step number is looked up within the given stage, a stage number by itself: for a step of
    // stage 2, StepCompleted with 3 needs step 3 of stage 2, while StageCompleted with 1 needs
    // stage 1.
    const int number = prerequisite.PrerequisiteNo;
    switch (prerequisite.PrerequisiteType) {
        case PrerequisiteType::StepNotCompleted: return !IsStepComplete(stageId, number);
        case PrerequisiteType::StepCompleted: return IsStepComplete(stageId, number);
        case PrerequisiteType::StageNotCompleted: return !IsStageComplete(number);
        case PrerequisiteType::StageCompleted: return IsStageComplete(number);
    }
    return false;
}

bool GameTutorialService::AreRequiredStepsComplete(const StageData& stage) const {
    return std::ranges::all_of(stage.Steps, [this](const StepData& step) {
        return step.IsOptional || IsStepComplete(step.StageId, step.StepId);
    });
}

void GameTutorialService::CompleteStage(const StageData& stage) {
    if (IsStageComplete(stage.StageId)) return;

    _completedStages.push_back(stage.StageId);
    for (const StepData& step : stage.Steps) {
        // Steps that were skipped, such as optional ones, count as complete from here on, without
        // a StepCompleted event.
        if (!IsStepComplete(step.StageId, step.StepId)) _completedSteps.push_back({step.StageId, step.StepId});
    }
    Fire(EventNames::StageCompleted, TutorialStageCompletedEvent{stage.StageId});
}

void GameTutorialService::AnnounceActiveSteps() {
    for (const StageData& stage : GetStages()) {
        for (const StepData& step : stage.Steps) {
            // A step that stays due is announced again whenever another step completes, so
            // listeners meet repeats.
            if (AreRequirementsMet(step.StageId, step.StepId) && !IsStepComplete(step.StageId, step.StepId))
                Fire(EventNames::StepUnlocked, TutorialStepUnlockedEvent{step.StageId, step.StepId});
        }
    }
}

} // namespace Game::Tutorial
