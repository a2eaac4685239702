#include <gmock/gmock.h>

#include "client/app/names/event_names.h"
#include "client/match/turns/turn_queries.h"
#include "client/services/notifications/i_local_notification_service.h"
#include "client/tutorial/briefing/briefing_events.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "tests/support/journey/journey_fixture.h"
#include "tests/support/world/newcomer.h"

namespace {

using namespace Game;
using namespace std::chrono_literals;
using testing::ElementsAre;
namespace Steps = Tutorial::Steps;

class FirstRun : public Testing::JourneyFixture {
protected:
    Tutorial::IGameTutorialService& Progress() { return Ada.GetService<Tutorial::IGameTutorialService>(); }

    void RestartAfterFirstStage() {
        for (const auto step : {Steps::PressPlay, Steps::FindFirstGame, Steps::OpenFirstGame, Steps::FinishFirstGame})
            Progress().CompleteStep(step);
        Progress().SaveData();
        Boot(Ada);
        StepUntil([&] { return Ada.IsShown("TutorialBlocker"); });
    }

    /// Starts again as one who has played the booster game, and so comes home to the Facebook advice.
    void RestartAfterSecondStage() {
        for (const int stage : {Tutorial::Stages::FirstGame, Tutorial::Stages::Boosters}) {
            for (int step = 1; step <= StepsOf(stage); ++step) Progress().CompleteStep(stage, step);
        }
        Progress().SaveData();
        Boot(Ada);
        StepUntil([&] { return Ada.IsShown(AdviceClose); });
        StepFor(2s);
    }

    static int StepsOf(int stage) { return stage == Tutorial::Stages::FirstGame ? 6 : 11; }
    static constexpr std::string_view AdviceClose = "FacebookAdvice/Panel/CloseButton";

    Testing::TestClient& Ada = BootClient();
    Testing::Newcomer Player{*this, Ada};
};

TEST_F(FirstRun, FollowingTheFingerLeadsThroughEveryLessonToAnOnlineMatch) {
    const auto& onePoint = Ada.Watch(EventNames::OnRivalFirstMatch);
    const auto& blue = Ada.Watch(EventNames::TutorialBlueMatch);
    const auto& red = Ada.Watch(EventNames::TutorialRedMatch);
    const auto& games = Ada.Watch(EventNames::GameEndForTutorialResponse);
    const auto& namings = Ada.Watch(EventNames::ShowChangeNamePopup);

    Player.FollowUntil([&] { return Player.IsInOnlineMatch(); });

    EXPECT_TRUE(Progress().IsTutorialCompleted());
    EXPECT_EQ(games.size(), 4u);
    EXPECT_THAT(Player.PointedButtons, ElementsAre("PlayButton", "LadderButton", "ClaimButton", "LadderClose",
                                                   "PlayButton", "CardPlayButton"));
    EXPECT_GT(Player.GoodHints, 0);
    EXPECT_EQ(Player.BadHints, 0);
    EXPECT_EQ(onePoint.size(), 1u);
    EXPECT_EQ(blue.size(), 1u);
    EXPECT_EQ(red.size(), 1u);
    EXPECT_FALSE(Ada.IsShown("FingerTip"));
    EXPECT_EQ(Ada.GetEngine().Time().Scale(), 1);
    // On the way the advice to log in was declined, which asked once for a name, and reminders were allowed.
    EXPECT_EQ(namings.size(), 1u);
    EXPECT_TRUE(Ada.GetService<LocalNotification::ILocalNotificationService>().IsActive());
}

TEST_F(FirstRun, WhatALoginFromTheAdviceBringsIsShownOverItAndEveryPopupCanBeLeft) {
    RestartAfterSecondStage();

    Ada.Local.Facebook->Settings.Outcome = Providers::FacebookLoginOutcome::Cancel;
    Ada.Tap("FacebookAdvice/Panel/Content/Login");
    StepUntil([&] { return Ada.IsShown("Success/Ok"); });
    StepFor(1s);
    Ada.Tap("Success/Ok");
    StepFor(1s);

    // The advice stays until a login succeeds. Declining it asks for a name.
    Ada.Tap(AdviceClose);
    StepFor(1s);
    Ada.Tap("ChangeName/Panel/CloseButton");
    StepFor(1s);
    EXPECT_FALSE(Ada.IsShown("ChangeName/Panel"));
    EXPECT_TRUE(Ada.Touch().CanTouch(Ada.Find("PlayButton")));
}

TEST_F(FirstRun, TheForcedFingerSurvivesARestartAndAFirstRewardThatCannotBeClaimed) {
    // Without the first game's trophies the ladder has nothing to give.
    RestartAfterFirstStage();
    EXPECT_FALSE(Ada.Touch().CanTouch(Ada.Find("PlayButton")));

    Player.FollowUntil([&] { return Progress().IsStepComplete(Steps::PressPlayAgain); });

    EXPECT_THAT(Player.PointedButtons, ElementsAre("LadderButton", "LadderClose", "PlayButton"));
}

TEST_F(FirstRun, AForcedFingerEndsWithItsScreen) {
    RestartAfterFirstStage();

    Ada.Fire(EventNames::OpenLadderScreen);
    StepFor(1s);

    EXPECT_FALSE(Ada.IsShown("TutorialBlocker"));
    EXPECT_FALSE(Ada.IsShown("LadderButton"));
}

TEST_F(FirstRun, ASpecialPieceIsExplainedInItsColourAndABriefingCutShortLeavesTheGameAtFullSpeed) {
    Player.FollowUntil([&] { return Ada.Match().IsInMatch() && Ada.Match().CanMove(); });

    Ada.Fire(EventNames::TutorialSpecialPieceCreated,
             Tutorial::TutorialSpecialPieceCreatedEvent{.SpecialPiece = {.Type = SpecialPieceType::Bomb},
                                                        .PieceColor = PieceColor::Red});
    StepFor(1s);
    EXPECT_THAT(Ada.TextOf("BriefText"), testing::EndsWith(R"(<sprite="Bombs" index="4">)"));
    EXPECT_LT(Ada.GetEngine().Time().Scale(), 1);

    Ada.Fire(EventNames::OpenHomeScreen);
    StepFor(1s);
    EXPECT_EQ(Ada.GetEngine().Time().Scale(), 1);
}

TEST_F(FirstRun, APlayerWhoLetsTurnsRunOutIsStillLedOn) {
    Player.FollowUntil([&] { return Ada.Match().IsInMatch() && Ada.Match().CanMove(); });
    StepUntil([&] { return Gameplay::IsRivalTurn(Ada.Match().Board()); }, 20min);

    Player.FollowUntil([&] { return Progress().IsStepComplete(Steps::ClaimFirstReward); });

    EXPECT_EQ(Player.BadHints, 0);
}

} // namespace
