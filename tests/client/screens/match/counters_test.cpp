/*
 * Checks the counters of the match screen: the moves left, the turn timer, the scores and the
 * round bar. The helpers fire the events of one counter and turn its display into short strings or
 * lists that can be compared whole. Many tests send an event while an earlier animation still
 * runs, to settle whether the newcomer waits, is ignored or takes over. Sync events are the ones
 * that take over at once.
 */
#include "client/board_view/score/score_events.h"
#include "client/match/driver/driver_events.h"
#include "client/match/simulation/effect_targets.h"
#include "shared/board/simulation/playable_game.h"
#include "tests/client/screens/match/match_screen_fixture.h"

namespace Game::Screens {
namespace {

using namespace Gameplay;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class MoveCount : public MatchScreenFixture {
protected:
    // The local row comes first, then the rival's. A slot reads "o" when filled, "." when empty
    // and "~" on the way between them.
    std::string Rows() { return Moves(true) + " " + Moves(false); }
    void Count(const MoveCountChangedEvent& moves) { Fire(EventNames::UpdateMoveCount, moves); }
};

TEST_F(MoveCount, FollowsARoundInMirroredRows) {
    OpenIdleScreen();
    ChangeTurn({.IsPlayerTurn = true, .IsNewRound = true, .CurrentRound = 1});
    // The rows stay empty for the first 2.2 s of the opening round; then the slots fill one after
    // another.
    StepSeconds(2.2f);
    EXPECT_EQ(Rows(), ".. ..");
    StepSeconds(0.4f);
    EXPECT_EQ(Rows(), "~. ..");
    StepSeconds(2);
    EXPECT_EQ(Rows(), "oo oo");

    Count({.IsPlayerTurn = true, .CurrentMoveCount = 1});
    StepSeconds(0.5f);
    // The rows mirror each other: with one move left the local row reads "o." and the rival's
    // ".o".
    EXPECT_EQ(Rows(), "o. oo");

    ChangeTurn({.CurrentRound = 1});
    Count({.CurrentMoveCount = 1});
    StepSeconds(0.5f);
    EXPECT_EQ(Rows(), ".. .o");

    ChangeTurn({.IsPlayerTurn = true, .IsNewRound = true, .CurrentRound = 2});
    // The second round fills the rows within 1.1 s, while the first one had barely begun to do so
    // after 2.6 s.
    StepSeconds(1.1f);
    EXPECT_EQ(Rows(), "oo oo");
}

TEST_F(MoveCount, AnExtraMoveFillsItsSlotWhenTheBallArrivesUnlessItIsSpentBefore) {
    OpenSettledScreen();
    for (const bool isSpent : {false, true}) {
        Count({.IsPlayerTurn = true, .CurrentMoveCount = 1});
        StepSeconds(0.05f);
        // The count says 2 at once, but the slot stays empty until the ball lands, between 1 and 2
        // s later. In the second pass the move is spent before that, so the slot must not fill
        // when the ball arrives.
        Count({.IsPlayerTurn = true, .CurrentMoveCount = 2, .IsExtraMoveAdded = true});
        StepSeconds(1);
        EXPECT_EQ(Moves(true), "o.");

        if (isSpent) Count({.IsPlayerTurn = true, .CurrentMoveCount = 1});
        StepSeconds(1);
        EXPECT_EQ(Moves(true), isSpent ? "o." : "oo");
    }
}

TEST_F(MoveCount, ASyncOverridesWhateverIsStillMoving) {
    OpenSettledScreen();
    Count({.IsPlayerTurn = true, .CurrentMoveCount = 0});
    StepSeconds(0.1f);
    // The row is still emptying towards 0 at this point. The synced count of 2 must win, and the
    // old animation must not finish over it.
    Fire(EventNames::SyncMoveCount, MoveCountSyncEvent{.IsPlayerMoveCount = true, .CurrentMoveCount = 2});
    StepSeconds(1);
    EXPECT_EQ(Moves(true), "oo");

    ChangeTurn({.IsPlayerTurn = true, .IsNewRound = true, .CurrentRound = 2});
    StepSeconds(0.1f);
    // IsPlayerMoveCount is left false, so this sync is for the rival's row, in the middle of a
    // round change.
    Fire(EventNames::SyncMoveCount, MoveCountSyncEvent{.CurrentMoveCount = 1});
    StepSeconds(1);
    EXPECT_EQ(Moves(false), ".o");
}

TEST_F(MoveCount, ACountWithoutASlotChangesNothing) {
    OpenSettledScreen();
    const auto& row = At("SafeArea/MoveCount/PlayerMoves").Get<IMoveCountView>();

    // The slot for an extra move stays within the two of the row: a count of 0 gives index 0, and
    // a count of 3 gives index 1. The two events with a count of 3 lead to one error between them.
    Count({.IsPlayerTurn = true, .CurrentMoveCount = 0, .IsExtraMoveAdded = true});
    EXPECT_EQ(row.GetAvailableMoveSlot().SiblingIndex(), 0);
    Count({.IsPlayerTurn = true, .CurrentMoveCount = 3, .IsExtraMoveAdded = true});
    Count({.IsPlayerTurn = true, .CurrentMoveCount = 3});
    EXPECT_EQ(row.GetAvailableMoveSlot().SiblingIndex(), 1);

    StepSeconds(2);
    EXPECT_EQ(Moves(true), "oo");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("moveCount, 3, Move count cannot be greater than 2")));
}

class Timer : public MatchScreenFixture {
protected:
    void BeginTurn(bool isPlayerTurn) {
        ChangeTurn({.IsPlayerTurn = isPlayerTurn, .CurrentRound = 1});
        // Outlasts the refilling of the bar, during which the timer ignores new times.
        StepSeconds(2.6f);
    }

    void Tick(float seconds) { Fire(EventNames::TurnTimerChanged, TurnTimerChangedEvent{.CurrentTime = seconds}); }
    float Fill() { return At("SafeArea/Timer/Track/Fill").Get<Image>().FillAmount(); }
};

TEST_F(Timer, WarnsOnlyTheLocalPlayerButCallsTimeOnBoth) {
    struct Moment {
        float Seconds;
        std::vector<std::string> Words;
        bool TimerFlashes;
        bool BoardFlashes;
    };
    // The label is gone at 10 s, and below that whole seconds are shown, rounded down: 9.99 reads
    // "9". The timer flashes at 4.9 s but no longer at 2.9 s, while the board goes on flashing at
    // 0.2 s and has stopped at 0.05 s.
    const Moment moments[] = {{15, {"YOUR TURN"}, false, false}, {10, {}, false, false},
                              {9.99f, {"9"}, false, false},      {4.9f, {"4"}, true, true},
                              {2.9f, {"2"}, false, true},        {0.2f, {"0"}, false, true},
                              {0.05f, {"0"}, false, false}};
    OpenIdleScreen();
    const auto& timesUp = Watch(EventNames::TurnTimesUp);

    for (const bool isMine : {true, false}) {
        BeginTurn(isMine);
        for (const Moment& moment : moments) {
            SCOPED_TRACE(fmt::format("{} s, mine: {}", moment.Seconds, isMine));
            Tick(moment.Seconds);
            // The bar is full at 30 s, so 15 s fill half of it.
            EXPECT_FLOAT_EQ(Fill(), moment.Seconds / 30);
            EXPECT_EQ(Words("SafeArea/Timer"), isMine ? moment.Words : std::vector<std::string>{"RIVAL'S TURN"});
            EXPECT_EQ(IsShown("SafeArea/Timer/Flash"), isMine && moment.TimerFlashes);
            EXPECT_EQ(IsShown("SafeArea/BoardFlasher/Flash"), isMine && moment.BoardFlashes);
        }
        // The list grows over both turns, and each turn may add only one entry.
        EXPECT_THAT(timesUp, SizeIs(isMine ? 1 : 2));
    }
}

TEST_F(Timer, IgnoresTheTimeWhileItRefillsUnlessASyncCutsThatShort) {
    OpenIdleScreen();
    ChangeTurn({.IsPlayerTurn = true, .CurrentRound = 1});
    // The bar is still refilling after 2.4 s, so the 15 s must not pull it down to a half.
    StepSeconds(2.4f);
    Tick(15);
    EXPECT_GT(Fill(), 0.99f);

    // The sync ends the refill, so the time that follows counts at once and 15 of 30 s give
    // exactly 0.5.
    SyncTurn({.CurrentRound = 1});
    Fire(EventNames::TimeSynced, TimeSyncedEvent{15});
    StepSeconds(1);
    EXPECT_EQ(Fill(), 0.5f);
    EXPECT_THAT(Words("SafeArea/Timer"), ElementsAre("RIVAL'S TURN"));
}

TEST_F(Timer, ANewTurnEndsTheBlinkAndThePulse) {
    OpenIdleScreen();
    BeginTurn(true);
    Tick(3.9f);
    StepSeconds(0.3f);
    Fire(EventNames::FailedTouchOccured);
    StepSeconds(0.15f);
    // Both references are used again after the sync, so a new turn has to reset these objects and
    // not replace them.
    const SceneObject& turnText = At("SafeArea/Timer/TurnText");
    const Text& digit = At("SafeArea/Timer/TimeLeft/Digit").Get<Text>();
    EXPECT_GT(turnText.LocalScale().X, 1.1f);
    EXPECT_GT(digit.FontSize(), 200);

    SyncTurn({.CurrentRound = 1, .IsPlayerTurn = true});
    StepSeconds(0.2f);
    EXPECT_EQ(turnText.LocalScale().X, 1);
    EXPECT_EQ(digit.FontSize(), 45);
}

class Scoreboard : public MatchScreenFixture {
protected:
    void SetUp() override { OpenIdleScreen(); }

    void Score(int points, int total) {
        // The first event carries the running total, the second only the points just won. A gain
        // of 4 after 3 is therefore Score(4, 7).
        Fire(EventNames::TotalScoreUpdate, TotalScoreUpdatedEvent{{.PlayerId = MyId, .Score = total}});
        Fire(EventNames::UpdateScore, ScoreUpdateEvent{.IsPlayerTurn = true, .Score = points});
    }

    /// The total, and the handle while it shows.
    std::vector<std::string> Mine() { return Words("SafeArea/PlayerScoreBoard"); }
};

TEST_F(Scoreboard, GathersAChainOnTheHandleAndThenHandsItOver) {
    Score(3, 3);
    Score(4, 7);
    StepSeconds(0.8f);
    // These points come before the handle has handed over, so it goes on gathering: 3 + 4 + 5 =
    // 12, while the total still reads 0.
    Score(5, 12);
    StepSeconds(0.9f);
    EXPECT_THAT(Mine(), ElementsAre("0", "12"));

    StepSeconds(0.8f);
    EXPECT_THAT(Mine(), ElementsAre("12"));
    EXPECT_THAT(Words("SafeArea/RivalScoreBoard"), ElementsAre("0"));
}

TEST_F(Scoreboard, TheHandleShowsOnlyPointsThatItHolds) {
    Score(1, 1);
    Step();
    Score(1, 2);
    // Looks at every frame, because a "0" on the handle could flash up for just one. A handle
    // without words passes too.
    for (int frame = 0; frame < 120; ++frame) {
        EXPECT_THAT(Words("SafeArea/PlayerScoreBoard/Handle"), Not(ElementsAre("0"))) << "frame " << frame;
        Step();
    }
    EXPECT_THAT(Mine(), ElementsAre("2"));
}

TEST_F(Scoreboard, PointsThatArriveDuringAHandoverAreKept) {
    Score(10, 10);
    StepSeconds(1.2f);
    // The 10 points are on their way to the total by now. The new 3 must stay on the handle,
    // although the event already names a total of 13.
    Score(3, 13);
    StepSeconds(0.7f);
    EXPECT_THAT(Mine(), ElementsAre("10", "3"));
}

TEST_F(Scoreboard, ALateFlyerDoesNotUndoASync) {
    Score(3, 3);
    Fire(EventNames::SyncScore, ScoreSyncEvent{.IsPlayerTurn = true, .Score = 120});
    StepSeconds(0.3f);
    EXPECT_THAT(Mine(), ElementsAre("120"));

    // The 3 points are already part of the synced 120, so their late arrival must not make it 123.
    Fire(EventNames::UpdateScore, ScoreUpdateEvent{.IsPlayerTurn = true, .Score = 3});
    StepSeconds(2);
    EXPECT_THAT(Mine(), ElementsAre("120"));
}

class RoundBar : public MatchScreenFixture {
protected:
    std::vector<std::string> Discs() {
        std::vector<std::string> discs;
        for (const SceneObject* item : At("SafeArea/RoundBar/Rounds").Children()) {
            const SceneObject& disc = item->Child("Disc");
            // Gives the sprite and the scale with one decimal, such as "ui/disc@blue 1.5" for the
            // current round in the local turn.
            discs.push_back(fmt::format("{} {:.1f}", disc.Get<Image>().GetSprite().Name(), disc.LocalScale().X));
        }
        return discs;
    }
};

TEST_F(RoundBar, MarksTheRoundInTheColourOfTheTurnAndStartsAfreshInTheNextMatch) {
    OpenIdleScreen();
    ChangeTurn({.IsPlayerTurn = true, .IsNewRound = true, .CurrentRound = 1});
    StepSeconds(1.9f);
    EXPECT_THAT(Discs(), IsEmpty());
    StepSeconds(0.8f);
    EXPECT_THAT(Discs(), ElementsAre("ui/disc@blue 1.5", "ui/disc@violet 1.0", "ui/disc@violet 1.0"));

    SyncTurn({.CurrentRound = 2});
    // A sync changes the discs without a single frame passing. The finished round turns to night,
    // and the current one is red because the rival is on turn.
    EXPECT_THAT(Discs(), ElementsAre("ui/disc@night 1.1", "ui/disc@red 1.5", "ui/disc@violet 1.1"));

    LeaveMatch();
    OpenSettledScreen();
    EXPECT_THAT(Discs(), ElementsAre("ui/disc@violet 1.0", "ui/disc@violet 1.0", "ui/disc@violet 1.0"));
}

// A match may have as many rounds as the bar shows without covering a name.
TEST_F(RoundBar, TheMostRoundsThatAMatchMayHaveStandBetweenTheNames) {
    using ZQ::Tessaro::SharedSimulation::LargestRoundCount;
    // The largest count has to fit and one round more must not, which ties the constant to the
    // real width of the bar from both sides.
    for (const int rounds : {LargestRoundCount, LargestRoundCount + 1}) {
        OpenMatch({.RoundCount = rounds, .IsOnline = true, .ShowsScreen = true});
        StepSeconds(4.5f);
        const auto bounds = [this](std::string_view path) { return At(path).Get<RectTransform>().ScreenBounds(); };
        const Rect bar = bounds("SafeArea/RoundBar/Rounds");
        const bool isClear = bounds("SafeArea/PlayerAvatar/Name").Right() <= bar.Left() &&
                             bar.Right() <= bounds("SafeArea/RivalAvatar/Name").Left();
        EXPECT_EQ(isClear, rounds == LargestRoundCount) << rounds;
        LeaveMatch();
    }
}

} // namespace
} // namespace Game::Screens
