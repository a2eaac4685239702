/*
 * Checks how queued board events take turns: one waits, becomes current, turns active after a
 * delay and is destroyed before the next begins. The tests queue events through the board event
 * service, step the match by hand and read the state from the entities, whose handles turn false
 * once they are destroyed. Pausing, resetting and the end of the game are checked against the same
 * queue.
 */
#include "client/match/board_events/board_event_service.h"
#include "shared/state/board/gravity_model.h"
#include "shared/state/game/game_result_model.h"
#include "shared/state/snapshot/snapshot_model.h"
#include "tests/support/match/match_fixture.h"

namespace Game::Gameplay {
namespace {

/// On a board that waits for its server. A snapshot check, which no system plays, serves as any event.
class BoardEvent : public Testing::MatchFixture {
protected:
    void Open(GameMode mode = GameMode::Classic) {
        OpenMatch({.Mode = mode, .IsOnline = true});
        Settle();
    }

    // Relies on the group giving its entities in the order of their creation. The group must not
    // be empty, since std::prev of the end would then be invalid.
    GameEntity Newest() {
        const auto queued = Board().GetEntities(GameMatcher::BoardEvent());
        return *std::prev(queued.end());
    }

    GameEntity QueueCheck() {
        BoardEvents().QueueSnapshotCheckEvent(SnapshotModel{});
        return Newest();
    }
};

TEST_F(BoardEvent, EventsWaitThenLastAndPlayOneAtATime) {
    Open();
    const GameEntity first = QueueCheck();
    Step();
    const GameEntity second = QueueCheck();
    const GameEntity third = QueueCheck();
    // The current event still counts: first has order 0, second 1 and third 2.
    EXPECT_EQ(third.order().Value, 2);

    // The event becomes active somewhere between 0.45 and 0.55 seconds; the two steps enclose that
    // moment instead of hitting it.
    StepSeconds(0.45f);
    EXPECT_TRUE(first.isCurrentBoardEvent() && !first.isActive());
    StepSeconds(0.1f);
    EXPECT_TRUE(first.isCurrentBoardEvent() && first.isActive());
    EXPECT_FALSE(second.isCurrentBoardEvent());

    // The frame that destroys an event does not start the next one, so there is a moment with
    // nothing in progress.
    StepUntil([&] { return !first; }, 0.1f);
    EXPECT_FALSE(BoardEvents().IsEventInProgress());
    Step();
    EXPECT_TRUE(second.isCurrentBoardEvent());

    Settle();
    EXPECT_FALSE(third);
    // Numbering starts again at 0 once the queue has run empty.
    EXPECT_EQ(QueueCheck().order().Value, 0);
}

TEST_F(BoardEvent, GravityLastsAShareOfTheFirstOfItsLastFalls) {
    Open();
    const auto fill = [](int fromRow, int order) {
        return FillPieceModel{.SourceIndex = {0, fromRow}, .DestinationIndex = {0, 6}, .VerticalOrder = order};
    };
    // The two last falls share order 4, and the first of them counts: from row 7 to row 6, one
    // cell. The longer fall from row 13 changes nothing, nor does the one with order 1.
    BoardEvents().QueueGravityEvent(GravityModel{.FilledPieces = {fill(12, 1), fill(7, 4), fill(13, 4)}});

    // 0.2 for the four orders before it and 0.2494 for the cell give 0.4494, of which 0.6 is about
    // 0.27 seconds.
    const float oneCellAfterFourOthers = 4 * 0.05f + 0.2494f;
    EXPECT_NEAR(Newest().boardEvent().DelayAfterEvent, 0.6f * oneCellAfterFourOthers, 1e-3f);
}

TEST_F(BoardEvent, AnEventWithoutLengthIsNeverActive) {
    Open();
    BoardEvents().QueueBoosterAffectEvent(BoosterAffectModel{SalvoAffectModel{}});
    const GameEntity salvo = Newest();
    // The expectation sits inside the condition so that it is tested each time the condition is
    // asked, and not just after the event is gone.
    StepUntil(
        [&] {
            EXPECT_FALSE(salvo.isActive());
            return !salvo;
        },
        0.1f);
}

TEST_F(BoardEvent, TheTutorialHoldsTheCurrentEvent) {
    Open(GameMode::Tutorial);
    // With no event to hold, this pause must leave no trace: the check queued next still runs
    // down.
    Fire(EventNames::PauseCurrentBoardEvent);
    const GameEntity check = QueueCheck();
    StepSeconds(0.55f);
    const float left = check.remainingTime().Value;

    Fire(EventNames::PauseCurrentBoardEvent);
    StepSeconds(2);
    EXPECT_EQ(check.remainingTime().Value, left);

    // Only the rest is played after the pause, so 0.1 seconds are enough after the 0.55 that had
    // already passed.
    Fire(EventNames::ContinueCurrentBoardEvent);
    StepSeconds(0.1f);
    EXPECT_FALSE(check);
}

TEST_F(BoardEvent, AResetDropsEveryEvent) {
    Open();
    const GameEntity current = QueueCheck();
    Step();
    QueueCheck();
    BoardEvents().ResetEventQueue();

    EXPECT_FALSE(current);
    EXPECT_TRUE(BoardEvents().IsEventQueueEmpty() && !BoardEvents().IsEventInProgress());
    // The count of 2 includes the current event, and both events are listed by name.
    EXPECT_EQ(CountLogged("count before reset: 2"), 1);
    EXPECT_EQ(CountLogged("----Event: SnapshotCheck"), 2);
    EXPECT_EQ(CountLogged("Current event before reset: SnapshotCheck"), 1);
    StepSeconds(1);
}

TEST_F(BoardEvent, TheGameEndsAfterWhatWasQueuedEvenAtTheLongestFrames) {
    Open();
    const auto& ends = Watch(EventNames::EndGame);
    QueueCheck();
    SendFromRules<GameplayMessageType::GameFinished>(GameResultModel{});

    int frames = 0;
    // Each step asks for a whole second, but the sum below counts a frame as LongestStep, the most
    // that one frame may pass. The limit of 200 ends the loop if the game never does.
    for (; ends.empty() && frames < 200; ++frames) GetEngine().Step(1);

    const float expected = 0.6f + Delays.GameFinishDelay + 2.5f;
    EXPECT_NEAR(static_cast<float>(frames) * FrameTime::LongestStep, expected, 6 * FrameTime::LongestStep);
}

} // namespace
} // namespace Game::Gameplay
