/*
 * Checks the tutorial service against the real stage data: which steps are due as others are
 * completed, what is announced, and what a shutdown or a reset leaves behind. Progress is changed
 * through the service or through the CompleteStep event, then read back through the service, the
 * heard events, the analytics lines and the stored preferences. The profile folder belongs to the
 * fixture, so a client started after ShutDown finds what the last one saved.
 */
#include "client/app/names/event_names.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "client/tutorial/progress/tutorial_data.h"
#include "client/tutorial/progress/tutorial_progress_events.h"
#include "tests/support/client/client_fixture.h"

namespace Game::Tutorial {
namespace {

using namespace Steps;
using testing::ElementsAre;
using testing::HasSubstr;

class TutorialProgress : public Testing::ClientFixture {
protected:
    TutorialProgress() { Settings.ProfileFolder = _profile.Path(); }

    // Looked up at each use, because ShutDown ends the client that owned the earlier service.
    IGameTutorialService& Progress() { return GetService<IGameTutorialService>(); }
    IPersistenceService& Preferences() { return GetService<IPersistenceService>(); }

    /// The names of the steps whose requirements are met.
    std::string Due() {
        std::vector<std::string> names;
        for (const StageData& stage : TutorialData::Instance(GetEngine()).Stages) {
            for (const StepData& step : stage.Steps) {
                // Completed steps are not filtered out, so a name can stay in the list after its
                // step is done.
                if (Progress().AreRequirementsMet(step.StageId, step.StepId)) names.push_back(step.StepName);
            }
        }
        return fmt::format("{}", fmt::join(names, " "));
    }

private:
    Testing::TemporaryFolder _profile;
};

TEST_F(TutorialProgress, LeadsANewcomerThroughWithoutTheOptionalSteps) {
    // Each row holds what is due before its step is completed. PressPlay still shows in the second
    // row although the first completed it. ReturnToHomePage is not completed by any row, yet it
    // leaves the list once FinishFirstGame closes the stage.
    const std::vector<std::pair<std::string, StageStepKey>> dueThenDone{
        {"PressPlay ReturnToHomePage", PressPlay},
        {"PressPlay ReturnToHomePage FindFirstGame", FindFirstGame},
        {"PressPlay ReturnToHomePage FindFirstGame OpenFirstGame", OpenFirstGame},
        {"PressPlay ReturnToHomePage FindFirstGame OpenFirstGame RivalFirstMatch FinishFirstGame", FinishFirstGame},
        {"OpenLadder", OpenLadder},
        {"OpenLadder ClaimFirstReward", ClaimFirstReward},
        {"CloseLadder PressPlayAgain", PressPlayAgain},
        {"PreviewBooster PressPlayAgain", PreviewBooster},
        {"PreviewBooster ChooseBooster PressPlayAgain", ChooseBooster},
        {"ChooseBooster OpenBoosterGame PressPlayAgain", OpenBoosterGame},
        {"ChooseBooster OpenBoosterGame BlueMoveHint BlueMatch RedMatch FinishBoosterGame PressPlayAgain",
         FinishBoosterGame},
        {"HardExtraMove HammerBriefing", HammerBriefing},
        {"HardExtraMove RivalUsesHammer", RivalUsesHammer},
        {"HardExtraMove ShuffleBriefing", ShuffleBriefing},
        {"HardExtraMove RivalUsesShuffle", RivalUsesShuffle},
    };
    for (const auto& [due, done] : dueThenDone) {
        EXPECT_EQ(Due(), due);
        EXPECT_FALSE(Progress().IsTutorialCompleted());
        Progress().CompleteStep(done);
    }
    EXPECT_EQ(Due(), "");
    EXPECT_TRUE(Progress().IsTutorialCompleted());
}

TEST_F(TutorialProgress, AStagesLastStepAnnouncesInOrderAndOnlyOnce) {
    for (const StageStepKey step : {PressPlay, FindFirstGame, OpenFirstGame}) Progress().CompleteStep(step);
    // The three steps above left their own lines here; the subscriptions below come after them for
    // the same reason.
    Analytics.Events.clear();
    std::vector<std::string> heard;
    Events().Subscribe(EventNames::StepCompleted, [&](const TutorialStepCompletedEvent& event) {
        heard.push_back(fmt::format("step {}.{}", event.Stage, event.Step));
    });
    Events().Subscribe(EventNames::StageCompleted, [&](const TutorialStageCompletedEvent& event) {
        heard.push_back(fmt::format("stage {}", event.Stage));
    });
    Events().Subscribe(EventNames::StepUnlocked, [&](const TutorialStepUnlockedEvent& event) {
        heard.push_back(fmt::format("unlocked {}.{}", event.StageId, event.StepId));
    });

    // The first event closes stage 1. The repeated step and the late RivalFirstMatch then find the
    // stage complete and announce nothing.
    for (const StageStepKey step : {FinishFirstGame, FinishFirstGame, RivalFirstMatch})
        Fire(EventNames::CompleteStep, step);

    EXPECT_THAT(heard, ElementsAre("step 1.6", "stage 1", "unlocked 2.1"));
    EXPECT_THAT(Analytics.Lines(), ElementsAre("Tutorial 1 6"));
    // It was not completed by itself: closing the stage counts its remaining steps as done.
    EXPECT_TRUE(Progress().IsStepComplete(ReturnToHomePage));
}

TEST_F(TutorialProgress, OnlyWhatWasSavedOutlastsTheRun) {
    Progress().CompleteStep(PressPlay);
    Progress().SaveData();
    // Comes after SaveData, and the shutdown does not save by itself, so this step is lost.
    Progress().CompleteStep(FindFirstGame);
    ShutDown();

    EXPECT_EQ(Preferences().GetString("TutorialSteps"), R"([{"StageId":1,"StepId":1}])");
    EXPECT_TRUE(Progress().IsStepComplete(PressPlay));
    EXPECT_FALSE(Progress().IsStepComplete(FindFirstGame));

    // Needs no SaveData: the finished stages are in the preferences after the shutdown.
    Progress().CompleteTutorial();
    ShutDown();
    EXPECT_EQ(Preferences().GetString("TutorialStages"), "[1,2,3]");
    EXPECT_TRUE(Progress().IsTutorialCompleted());
}

TEST_F(TutorialProgress, AResetForgetsTheProgressButNotTheSwitch) {
    Progress().CompleteTutorial();
    Preferences().SaveData("SoftExtraMoveShowedCount", 2);
    // With this switch at 0 no step is due, even once the progress is gone. The empty list at the
    // end therefore shows that the reset left the switch alone.
    Preferences().SaveData("isTutorialMode", 0);
    EXPECT_TRUE(Progress().IsTutorialCompleted());

    Progress().ResetTutorial();
    EXPECT_FALSE(Progress().IsStepComplete(PressPlay) || Progress().IsStageComplete(1));
    EXPECT_FALSE(Preferences().HasKey("SoftExtraMoveShowedCount"));
    EXPECT_EQ(Due(), "");
}

TEST_F(TutorialProgress, UnknownStagesAndStepsAreErrorsThatChangeNothing) {
    // There are three stages, and stage 1 has six steps, so both calls miss by one. A query
    // answers false and logs an error, while CompleteStep throws.
    EXPECT_FALSE(Progress().AreRequirementsMet(4, 1));
    EXPECT_FALSE(Progress().AreRequirementsMet(1, 7));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't find stage data for stage 4"),
                                          HasSubstr("Can't find step data for stage 1 - step 7")));

    EXPECT_THROW(Progress().CompleteStep(4, 1), std::out_of_range);
    EXPECT_FALSE(Progress().IsStepComplete(4, 1));
}

} // namespace
} // namespace Game::Tutorial
