/*
 * Leads a newcomer through the tutorial to a first online match, and disturbs the way there with
 * surrenders, lost games, restarts, stray taps and overlapping briefings. Most tests give control
 * to Player.FollowUntil, which plays on until a condition holds, and then compare the buttons the
 * finger pointed at with the expected order. Others complete steps directly in the progress
 * service, save them and boot again to begin in the middle. The conditions may act on the client
 * themselves, as in the tests that give up games or restart.
 */
#include <gmock/gmock.h>

#include "client/app/names/event_names.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/match/turns/turn_queries.h"
#include "client/net/user/i_user_data_service.h"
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
    // Looked up at each call, so that no reference is held across a Boot.
    Tutorial::IGameTutorialService& Progress() { return Ada.GetService<Tutorial::IGameTutorialService>(); }

    // Marks the four steps up to the end of the first game as done without playing it, so the
    // account gains nothing from a game. The progress must be saved before Boot to be there
    // afterwards. On return the forced finger's blocker is on screen.
    void RestartAfterFirstStage() {
        for (const auto step : {Steps::PressPlay, Steps::FindFirstGame, Steps::OpenFirstGame, Steps::FinishFirstGame})
            Progress().CompleteStep(step);
        Progress().SaveData();
        Boot(Ada);
        StepUntil([&] { return Ada.IsShown("TutorialBlocker"); });
    }

    std::string GameCode() { return Ada.GetService<Gameplay::IGameDefinitionService>().GameCode(); }

    // A player whose list has no Thunder counts as having 0.
    int Thunders() {
        const auto boosters = Ada.GetService<Network::IUserDataService>().UserInfo()->Boosters.value();
        const auto thunder = std::ranges::find(boosters, BoosterType::Thunder, &UserBoosterModel::BoosterType);
        return thunder == boosters.end() ? 0 : thunder->Quantity;
    }

    // Each button belongs to what the tap before it opened, and the second between the taps gives
    // it time to appear. The caller must be in a match.
    void GiveUp() {
        for (const char* button : {"SettingsButton", "SurrenderButton", "ConfirmSurrender"}) {
            Ada.Tap(button);
            StepFor(1s);
        }
    }

    /// Each step of the tutorial, in the data's order.
    std::vector<Tutorial::StageStepKey> CompletedSteps() {
        std::vector<Tutorial::StageStepKey> steps;
        // Pairs of stage and number of steps. A step beyond these counts would not be reported,
        // even when it is complete, so they have to grow with the tutorial's data.
        for (const auto& [stage, count] : {std::pair{1, 6}, {2, 11}, {3, 11}}) {
            for (int step = 1; step <= count; ++step) {
                if (Progress().IsStepComplete(stage, step)) steps.push_back({stage, step});
            }
        }
        return steps;
    }

    /// Starts again as one who has played the booster game, and so comes home to the Facebook advice.
    void RestartAfterSecondStage() {
        // The third stage is left open, and the Facebook advice comes from there. Steps are
        // completed in ascending order, stage by stage.
        for (const int stage : {Tutorial::Stages::FirstGame, Tutorial::Stages::Boosters}) {
            for (int step = 1; step <= StepsOf(stage); ++step) Progress().CompleteStep(stage, step);
        }
        Progress().SaveData();
        Boot(Ada);
        StepUntil([&] { return Ada.IsShown(AdviceClose); });
        StepFor(2s);
    }

    // Knows just the two stages completed above: 6 steps for FirstGame and 11 for anything else.
    // It must agree with the counts in CompletedSteps.
    static int StepsOf(int stage) { return stage == Tutorial::Stages::FirstGame ? 6 : 11; }
    static constexpr std::string_view AdviceClose = "FacebookAdvice/Panel/CloseButton";

    // Must stay above Player, which takes it in its initialiser: members are initialised in the
    // order of their declaration.
    Testing::TestClient& Ada = BootClient();
    Testing::Newcomer Player{*this, Ada};
};

TEST_F(FirstRun, FollowingTheFingerLeadsThroughEveryLessonToAnOnlineMatch) {
    // Watched from before the first step, so that the counts at the end cover the whole way.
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
    // Nothing of the tutorial may reach into the online match: the finger is gone, and time, which
    // briefings slow down, runs at full speed again.
    EXPECT_FALSE(Ada.IsShown("FingerTip"));
    EXPECT_EQ(Ada.GetEngine().Time().Scale(), 1);
    // On the way the advice to log in was declined, which asked once for a name, and reminders were allowed.
    EXPECT_EQ(namings.size(), 1u);
    EXPECT_TRUE(Ada.GetService<LocalNotification::ILocalNotificationService>().IsActive());
}

TEST_F(FirstRun, WhatALoginFromTheAdviceBringsIsShownOverItAndEveryPopupCanBeLeft) {
    RestartAfterSecondStage();

    // A cancelled login leaves the advice open beneath the popup that answers it, so there are
    // three layers to leave: the answer, the advice and the request for a name.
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
    // CanTouch asks more than IsShown would: a popup left over the button would still let it be
    // shown but not be touched.
    EXPECT_TRUE(Ada.Touch().CanTouch(Ada.Find("PlayButton")));
}

TEST_F(FirstRun, ATutorialGameGivenUpComesAgainAndThePlayButtonIsPointedAtOnceMore) {
    const auto& games = Ada.Watch(EventNames::GameEndForTutorialResponse);
    std::vector<std::string> givenUp;

    // The condition is also what acts. Whenever a tutorial game can be given up and its code is
    // not yet in the list, it surrenders in the middle of following. Without the list the same
    // game would be given up each time it came back, and the online match would never be reached.
    Player.FollowUntil([&] {
        // A briefing's shade must be gone as well, so that the settings button is not tapped while
        // a briefing is up.
        const bool canGiveUp = Ada.Match().IsInMatch() && Ada.Match().CanMove() && !Ada.IsShown("BriefShade");
        if (canGiveUp && GameCode().starts_with("tutorial") && !std::ranges::count(givenUp, GameCode())) {
            givenUp.push_back(GameCode());
            GiveUp();
        }
        return Player.IsInOnlineMatch();
    });

    EXPECT_THAT(givenUp, ElementsAre("tutorial1001", "tutorial1002", "tutorial1003", "tutorial1004"));
    // Four games given up and the same four played again.
    EXPECT_EQ(games.size(), 8u);
    // Two more than the six on the undisturbed way: PlayButton comes a second time at the start
    // and once more at the end.
    EXPECT_THAT(Player.PointedButtons, ElementsAre("PlayButton", "PlayButton", "LadderButton", "ClaimButton",
                                                   "LadderClose", "PlayButton", "CardPlayButton", "PlayButton"));
    EXPECT_TRUE(Progress().IsTutorialCompleted());
}

TEST_F(FirstRun, AFirstGameLostByWaitingStillEarnsTheFirstRewardOnce) {
    const int thundersAtFirst = Thunders();
    Player.FollowUntil([&] { return Ada.Match().IsInMatch() && Ada.Match().CanMove(); });
    // A first game's turn waits ten minutes for a newcomer, so the frames are made as long as the game allows.
    FrameTime = Seconds(0.045f);
    // Nobody moves here, so the game ends by its turns running out. Forty minutes are about 53,000
    // frames of 0.045 s, against 108,000 at the usual 1/45 s.
    StepUntil([&] { return Ada.IsShown("ContinueButton"); }, 40min);
    // Put back before the newcomer goes on, so that the rest runs at the usual rate.
    FrameTime = Seconds(1.0f / 45);
    EXPECT_EQ(Ada.TextOf("Ribbon"), "You lost");

    Player.FollowUntil([&] { return Progress().IsStepComplete(Steps::CloseLadder); });

    EXPECT_THAT(Player.PointedButtons, ElementsAre("PlayButton", "LadderButton", "ClaimButton", "LadderClose"));
    // The reward is three Thunder. A second payment would make the difference 6, and the empty
    // list below shows that nothing is left to claim.
    EXPECT_EQ(Thunders(), thundersAtFirst + 3);
    EXPECT_TRUE(Ada.GetService<Network::IUserDataService>().GetClaimableCheckpoints().empty());
}

TEST_F(FirstRun, QuittingAfterAnyStepAndStartingAgainLeadsOnToTheEnd) {
    std::vector<Tutorial::StageStepKey> quitAfter;
    // Each round follows the way until a step is complete that has not been quit after, restarts
    // the client there and ends; the next round goes on from the restarted game. If two steps
    // become complete at once, the first round restarts for the earlier one and the next round for
    // the other, so none is passed over.
    while (!Player.IsInOnlineMatch()) {
        Player.FollowUntil([&] {
            for (const auto step : CompletedSteps()) {
                if (std::ranges::count(quitAfter, step)) continue;
                // Noted before the restart, because the step remains complete afterwards and would
                // otherwise cause a restart in every round.
                quitAfter.push_back(step);
                Boot(Ada);
                return true;
            }
            return Player.IsInOnlineMatch();
        });
    }

    // 6 + 11 + 11 steps, each with a restart of its own.
    EXPECT_EQ(quitAfter.size(), 28u);
    EXPECT_TRUE(Progress().IsTutorialCompleted());
}

TEST_F(FirstRun, TapsWhereNoButtonIsNeverStallTheWay) {
    Player.TapsElsewhere = true;

    Player.FollowUntil([&] { return Player.IsInOnlineMatch(); });

    // Shows that the stray taps really took place; without them the order below would say no more
    // than the undisturbed run.
    EXPECT_GT(Player.StrayTaps, 20);
    EXPECT_THAT(Player.PointedButtons, ElementsAre("PlayButton", "LadderButton", "ClaimButton", "LadderClose",
                                                   "PlayButton", "CardPlayButton"));
}

TEST_F(FirstRun, TheForcedFingerSurvivesARestartAndAFirstRewardThatCannotBeClaimed) {
    // Without the first game's trophies the ladder has nothing to give.
    RestartAfterFirstStage();
    // The blocker lets the finger's own target be touched, and PlayButton is not that target now.
    EXPECT_FALSE(Ada.Touch().CanTouch(Ada.Find("PlayButton")));

    Player.FollowUntil([&] { return Progress().IsStepComplete(Steps::PressPlayAgain); });

    // The first PlayButton is missing because its step was done before the restart, and
    // ClaimButton because there is nothing to claim. The way must go from the open ladder straight
    // to closing it.
    EXPECT_THAT(Player.PointedButtons, ElementsAre("LadderButton", "LadderClose", "PlayButton"));
}

TEST_F(FirstRun, AForcedFingerEndsWithItsScreen) {
    RestartAfterFirstStage();

    // The ladder is opened by its event and not by a tap on the button the finger points at, so
    // the finger has to go because its screen does.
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
    // The event's Bomb in Red has to end the text as a picture, which is index 4 of the sheet
    // Bombs.
    EXPECT_THAT(Ada.TextOf("BriefText"), testing::EndsWith(R"(<sprite="Bombs" index="4">)"));
    EXPECT_LT(Ada.GetEngine().Time().Scale(), 1);

    // Leaves the match while the briefing still slows time. If the scale were put back only at the
    // briefing's regular end, the home screen would go on in slow motion.
    Ada.Fire(EventNames::OpenHomeScreen);
    StepFor(1s);
    EXPECT_EQ(Ada.GetEngine().Time().Scale(), 1);
}

TEST_F(FirstRun, AMatchBriefingWaitsForTheToolBriefingToEnd) {
    // One loop fills both stages. FirstGame has only 6 steps, so min holds it there: pass 4
    // completes step 4 of both stages, while pass 9 completes step 6 of FirstGame once more and
    // step 9 of Boosters.
    for (int step = 1; step <= 11; ++step) {
        Progress().CompleteStep(Tutorial::Stages::FirstGame, std::min(step, 6));
        Progress().CompleteStep(Tutorial::Stages::Boosters, step);
    }
    Progress().SaveData();
    Boot(Ada);
    Player.FollowUntil([&] { return Ada.Match().IsInMatch() && Ada.IsShown("ToolText"); });

    // Sent while the tool's text is still up. The match briefing must neither replace that text
    // nor be lost.
    Ada.Fire(EventNames::HardExtraMoveOccured, Tutorial::TutorialMatchEvent{});
    StepFor(1s);
    EXPECT_FALSE(Ada.IsShown("BriefExtraMove"));
    EXPECT_EQ(Ada.TextOf("ToolText"), "The hammer smashes any piece you choose, once a game!");

    // The event is not sent again, so what appears here is the briefing that was kept waiting.
    StepUntil([&] { return Ada.IsShown("BriefExtraMove"); });
    EXPECT_FALSE(Ada.IsShown("ToolText"));
    StepUntil([&] { return !Ada.IsShown("BriefShade"); });
    // Checked only after the shade has gone, when both briefings have run to their end.
    EXPECT_TRUE(Progress().IsStepComplete(Steps::HammerBriefing) && Progress().IsStepComplete(Steps::HardExtraMove));
}

TEST_F(FirstRun, TheLadderCanBeLeftSoonAfterTheFirstClaim) {
    // As the first game brings.
    EditAccount(Ada, [](LocalServer::Account& account) { account.Trophies = account.Rank = 20; });
    RestartAfterFirstStage();
    Player.FollowUntil([&] { return Progress().IsStepComplete(Steps::ClaimFirstReward); });
    // The button can be visible before it takes touches, so both are asked for before the tap.
    StepUntil([&] { return Ada.IsShown("RevealClose") && Ada.Touch().CanTouch(Ada.Find("RevealClose")); });
    Ada.Tap("RevealClose");
    StepFor(2s);
    Ada.Tap("LadderClose");
    StepFor(1s);
    EXPECT_EQ(Ada.ActiveScreen(), "Home");
}

TEST_F(FirstRun, AHintWaitsWhileThePlayersFingerIsOnAPiece) {
    Player.FollowUntil([&] { return Ada.Match().IsInMatch() && Ada.Match().CanMove(); });
    bool isHintShown = false;
    // Looks after every frame and remembers a finger that was shown even briefly, which a single
    // check at the end of a wait would miss.
    AfterFrame = [&] { isHintShown = isHintShown || Ada.IsShown("FingerTip"); };

    // Held past the hint's wait, and lifted where it was put down: no swap, and so the hint comes after all.
    Testing::MatchPlayer& match = Ada.Match();
    match.Touch().Press(match.PointOf(match.FindMove().SourceIndex));
    StepFor(8s);
    match.Touch().Release();
    EXPECT_FALSE(isHintShown);
    StepUntil([&] { return isHintShown; }, 8s);

    // Two pieces of one colour make nothing new when they change places, so the rules refuse the swap and no move is
    // used. The hint comes again.
    const auto refused = [&]() -> std::pair<PieceIndex, PieceIndex> {
        // Looks along the rows of the 7 by 7 board for the first neighbours of one colour; x stops
        // at 5, so that x + 1 is still on the board. Pairs with a special piece are passed over,
        // as the rule above is about plain ones. A board without such a pair ends the test with an
        // error instead of letting it pass untried.
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x + 1 < 7; ++x) {
                const auto left = match.Board().GetEntityWithPieceIndex({x, y});
                const auto right = match.Board().GetEntityWithPieceIndex({x + 1, y});
                if (left && right && !left.hasSpecialPiece() && !right.hasSpecialPiece() &&
                    left.piece().Color == right.piece().Color)
                    return {{x, y}, {x + 1, y}};
            }
        }
        throw std::runtime_error("No two pieces of one colour lie side by side.");
    }();
    StepUntil([&] { return match.CanMove(); });
    const std::size_t swaps = match.SwapCount();
    match.Swipe(refused.first, refused.second);
    // A refused swap is counted too. Waiting for the count makes sure the swipe has been dealt
    // with before the flag is cleared, so that only a hint shown after it can set the flag again.
    StepUntil([&] { return match.SwapCount() > swaps; });
    isHintShown = false;
    StepUntil([&] { return isHintShown; }, 8s);
    // The hook refers to this test's local variables and must not outlive them in the fixture.
    AfterFrame = {};
}

TEST_F(FirstRun, APlayerWhoLetsTurnsRunOutIsStillLedOn) {
    Player.FollowUntil([&] { return Ada.Match().IsInMatch() && Ada.Match().CanMove(); });
    // No move is made, so the turn passes to the rival only when its time has run out, which for a
    // first game takes ten minutes.
    StepUntil([&] { return Gameplay::IsRivalTurn(Ada.Match().Board()); }, 20min);

    Player.FollowUntil([&] { return Progress().IsStepComplete(Steps::ClaimFirstReward); });

    EXPECT_EQ(Player.BadHints, 0);
}

} // namespace
