/*
 * Sends touches to a running match and checks when a drag becomes a swap, when it is ignored and
 * which counters it raises. Start lays out a fixed board, then the tests move a finger through the
 * player's touch helper or send raw pointer events where the timing or a second finger matters.
 * SwapsPlayed lets the match settle and tells how many swaps went out, and Counts gives access to
 * the board's counters.
 */
#include "client/match/board_events/board_event_service.h"
#include "tests/support/match/match_fixture.h"

namespace Game::Gameplay {
namespace {

using Testing::BoardPicture;

/// The red piece on Source completes the row when it moves down to Target.
constexpr PieceIndex Source{2, 1};
constexpr PieceIndex Target{2, 0};
// Cells are given as column and row, with row 0 at the bottom of the picture in Start. Y* is in
// the seventh column, three lines above the last, which makes {6, 3}.
constexpr PieceIndex Bomb{6, 3};
constexpr PieceIndex Rocket{4, 5};

class Swiping : public Testing::MatchFixture {
protected:
    void Start(bool doIStart = true) {
        // The two red pieces at {0, 0} and {1, 0} lack only a third at {2, 0}, the cell below the
        // red piece at {2, 1}.
        const BoardPicture board{
            ". . . . B- . .", //
            ". . . . .  . .", //
            ". . . . .  . Y*",
            ". . . . .  . .", //
            ". . R . .  . .", //
            "R R . . .  . .",
        };
        StartMatch({.DoIStart = doIStart, .IsRivalBot = false, .Board = board});
    }

    void Press(PieceIndex cell) { Player().Touch().Press(Player().PointOf(cell)); }
    void JumpTo(PieceIndex cell) { Player().Touch().MoveTo(Player().PointOf(cell)); }
    void Lift() { Player().Touch().Release(); }

    // Steps after the event, so each phase of the second finger is handled in a frame of its own.
    void SecondFinger(PointerPhase phase, PieceIndex cell) {
        Backend().Send(PointerEvent{.Phase = phase, .Pointer = 1, .Position = Player().PointOf(cell)});
        Step();
    }

    // Settles the match before it reads the count, so a swap still on its way is included. Tests
    // also rely on that settling between two gestures.
    std::size_t SwapsPlayed() {
        Settle();
        return Player().SwapCount();
    }

    GameEntity Counts() { return Board().countContainerEntity(); }
};

TEST_F(Swiping, TheSwapGoesOutWhenTheFingerReachesANeighbour) {
    Start();
    Press(Source);
    // From {2, 1} these are a diagonal cell, one two rows away and one below the board. None may
    // start a swap, and none may end the gesture, since the next move has to succeed.
    for (const PieceIndex noNeighbour : {PieceIndex{3, 2}, PieceIndex{2, 3}, PieceIndex{2, -1}}) JumpTo(noNeighbour);
    EXPECT_EQ(SwapsPlayed(), 0u);

    JumpTo(Target);
    ASSERT_EQ(SwapsPlayed(), 1u) << "The finger is still down.";
    const auto result = Board().switchResult();
    EXPECT_EQ(std::tuple(result.SourceIndex, result.DestinationIndex, result.IsSuccess),
              std::tuple(Source, Target, true));

    // Going back would be a valid neighbour move too, so the count shows that the touch was used
    // up by its first swap.
    JumpTo(Source);
    Lift();
    EXPECT_EQ(SwapsPlayed(), 1u) << "One touch makes one swap.";
    EXPECT_EQ(Driver().Board().Input.Count(), 0u);
}

TEST_F(Swiping, AFlickWithinOneFrameSwapsToo) {
    Start();
    // No step runs between the three events, so the press, the move and the release are all
    // waiting when the next frame begins.
    Backend().Send(PointerEvent{.Phase = PointerPhase::Down, .Position = Player().PointOf(Source)});
    Backend().Send(PointerEvent{.Phase = PointerPhase::Moved, .Position = Player().PointOf(Target)});
    Backend().Send(PointerEvent{.Phase = PointerPhase::Up, .Position = Player().PointOf(Target)});

    ASSERT_EQ(SwapsPlayed(), 1u);
    EXPECT_EQ(Board().switchResult().SourceIndex, Source);
}

TEST_F(Swiping, ASecondFingerStartsNothingAndItsLiftCancelsTheFirst) {
    Start();
    // The first finger rests on {5, 5}. The second one first drags along the winning swap and then
    // enters {5, 4}, a neighbour of the first finger's cell, which would trigger a swap if the two
    // fingers were mixed up.
    Press({5, 5});
    SecondFinger(PointerPhase::Down, Source);
    SecondFinger(PointerPhase::Moved, Target);
    SecondFinger(PointerPhase::Moved, {5, 4});
    EXPECT_EQ(SwapsPlayed(), 0u);

    SecondFinger(PointerPhase::Up, {5, 4});
    // This move alone would be a swap for the first finger, but the lift of the second has already
    // ended its gesture.
    JumpTo({5, 4});
    EXPECT_EQ(SwapsPlayed(), 0u);
}

TEST_F(Swiping, NoGestureStartsOnABoardThatIsNotFree) {
    Start();
    // Each obstacle can be put up and taken away. The lock is a plain flag, while the event is
    // queued and then cleared by letting it play out in Settle.
    const std::pair<const char*, std::function<void(bool)>> obstacles[] = {
        {"lock", [this](bool isOn) { Board().isInteractionLock(isOn); }},
        {"event", [this](bool isOn) { isOn ? BoardEvents().QueueSnapshotCheckEvent(SnapshotModel{}) : Settle(); }},
    };
    for (const auto& [name, set] : obstacles) {
        set(true);
        Step();
        Press(Source);
        // Checked while the finger is still down, because the lift could clear a started gesture
        // and hide it.
        EXPECT_FALSE(Board().hasSwitchStart()) << name;
        Lift();
        set(false);
    }
}

TEST_F(Swiping, AGestureHeldPastTheEndOfTheTurnIsNotSent) {
    Start();
    Press(Source);
    // The lock arrives between the press and the move, so the gesture began on a free board and
    // has to be stopped later, before it is sent.
    Board().isInteractionLock(true);
    JumpTo(Target);

    EXPECT_EQ(SwapsPlayed(), 0u);
}

TEST_F(Swiping, InTheRivalsTurnItIsOnlyNoticed) {
    Start(false);
    const auto& failedTouches = Watch(EventNames::FailedTouchOccured);
    Player().Swipe(Source, Target);

    EXPECT_EQ(SwapsPlayed(), 0u);
    EXPECT_EQ(failedTouches.size(), 1u);
    EXPECT_EQ(Counts().totalIgnoredSwipeCount().Count, 1);
    EXPECT_EQ(Counts().totalFailedTurnTouchCount().Count, 1);
}

TEST_F(Swiping, AFingerOnTheInterfaceDoesNotReachTheBoard) {
    // The rival's turn makes this check stricter: a press that got through to the board would
    // raise a failed touch there, even though it starts no swap.
    Start(false);
    const auto& failedTouches = Watch(EventNames::FailedTouchOccured);
    Build("{name: Cover, canvas: overlay, children: [{name: Sheet, rect: {anchor: stretch}, touchArea: {}}]}");
    Step();
    Press(Source);

    EXPECT_FALSE(Board().hasSwitchStart());
    EXPECT_TRUE(failedTouches.empty());
}

TEST_F(Swiping, TapsAndWrongSwapsAreCountedByTheKindOfPiece) {
    Start();
    for (const PieceIndex cell : {Bomb, Rocket, Source, Bomb}) Player().TapCell(cell);
    // Of the four taps, two hit the bomb and one the rocket, which makes 3 special pieces; the tap
    // on the plain piece adds nothing.
    EXPECT_EQ(Counts().totalSpecialPieceClicked().Count, 3);
    EXPECT_EQ(Counts().totalBombClicked().Count, 2);
    EXPECT_EQ(Counts().totalHorizontalRocketClicked().Count, 1);

    for (const PieceIndex cell : {Source, Bomb, Source}) {
        Player().WaitForMove();
        // Each swipe goes one row up, where it completes no row.
        Player().Swipe(cell, {cell.X, cell.Y + 1});
        Settle();
    }
    // The two counters do not overlap: the plain piece's two swipes go into the first and the
    // bomb's single swipe into the second.
    EXPECT_EQ(Counts().totalWrongSwipeCount().Count, 2);
    EXPECT_EQ(Counts().totalWrongSwipeWithSpecialPiece().Count, 1);
}

TEST_F(Swiping, OnlyTheHintedSwapInItsOwnDirectionIsReported) {
    Start();
    const PieceIndex above{Source.X, Source.Y + 1};
    Board().SetPotentialMove(Source, above);
    // The hinted swap is played backwards first and then as hinted. The empty check at the top of
    // the second pass proves that the backward swap reported nothing.
    for (const auto& [from, to] : {std::pair(above, Source), std::pair(Source, above)}) {
        EXPECT_THAT(Analytics.Lines(), testing::IsEmpty());
        Player().WaitForMove();
        Player().Swipe(from, to);
        Settle();
    }
    EXPECT_THAT(Analytics.Lines(), testing::ElementsAre("Tutorial PotentialMoveDeclined"));
}

} // namespace
} // namespace Game::Gameplay
