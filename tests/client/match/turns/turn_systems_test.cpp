/*
 * Follows turns and move counts from the rules to the events that the screen receives. Some tests
 * let short turns run out, others send single messages from the rules side, and Watch collects the
 * resulting events for comparison. Together they fix the order at a change of turn: the board
 * locks, the shown turn passes, the change is announced, and the board opens again for the next
 * turn.
 */
#include "client/match/turns/turn_events.h"
#include "client/match/turns/turn_queries.h"
#include "shared/state/turn/move_count_changed_model.h"
#include "shared/state/turn/turn_change_model.h"
#include "tests/support/match/match_fixture.h"

namespace Game::Gameplay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Kind = GameplayMessageType;
using Turns = Testing::MatchFixture;

TEST_F(Turns, EachIsAnnouncedWithItsPlayerAndItsRound) {
    // Watching begins before the match opens, so the announcement of the very first turn is caught
    // as well.
    const auto& changes = Watch(EventNames::ChangeTurn);
    OpenMatch({.RoundCount = 2, .RoundTime = 1, .DoIStart = false, .IsRivalBot = false});
    StepUntil([this] { return Board().hasGameFinish(); });

    std::vector<std::string> announced;
    for (const Payload& change : changes) {
        const auto& turn = change.As<TurnChangedEvent>();
        announced.push_back(fmt::format("{} {}{}{}", turn.IsPlayerTurn ? "mine" : "rival's", turn.CurrentRound,
                                        turn.IsNewRound ? " new" : "", turn.IsFinalRound ? " final" : ""));
    }
    // Two rounds of two players make four turns. The rival starts, so each round is new only in
    // his turn, and both turns of round 2 are final.
    EXPECT_THAT(announced, ElementsAre("rival's 1 new", "mine 1", "rival's 2 new final", "mine 2 final"));
    EXPECT_EQ(std::ranges::count(Analytics.Lines(), "GameEvent TurnChangedByTime"), 2) << "Only the player's own.";
    // Nobody moves in this match, so both of the player's own turns end without a move.
    EXPECT_EQ(Board().countContainerEntity().totalNotEnoughTimeForMove().Count, 2);
}

TEST_F(Turns, TheBoardIsLockedFromTheEndOfOneToTheStartOfTheNext) {
    StartMatch({.RoundTime = 1, .IsRivalBot = false});
    const auto& changes = Watch(EventNames::ChangeTurn);
    const auto& starts = Watch(EventNames::TurnStarted);

    StepUntil([this] { return Board().isInteractionLock(); });
    EXPECT_TRUE(IsMyTurn(Board())) << "The lock comes before the turn passes.";

    StepUntil([this] { return !Board().visualCurrentTurn().IsMyPlayer; });
    // The announcement trails the change of the shown turn: it is still absent after 0.2 seconds
    // and has come by 0.3.
    StepSeconds(0.2f);
    EXPECT_TRUE(changes.empty());
    StepSeconds(0.1f);
    EXPECT_EQ(changes.size(), 1u);

    StepUntil([this] { return !Board().isInteractionLock(); });
    EXPECT_EQ(starts.size(), 1u);

    // The lock is set by hand here, with no change of turn, to show that a completed piece
    // animation lifts it too.
    Board().isInteractionLock(true);
    Fire(EventNames::PieceAnimationCompleted);
    EXPECT_FALSE(Board().isInteractionLock());
}

TEST_F(Turns, MoveCountsReachTheScreenExceptThoseOfANewRound) {
    StartMatch({.IsRivalBot = false});
    const auto& updates = Watch(EventNames::UpdateMoveCount);
    // The changes are an extra move for each player, a plain change without one, and the count of
    // a new round, marked by the last field.
    for (const MoveCountChangedModel& change :
         {MoveCountChangedModel{MyId, 3, ExtraMoveModel{}, false},
          MoveCountChangedModel{RivalId, 4, ExtraMoveModel{}, false},
          MoveCountChangedModel{MyId, 1, std::nullopt, false}, MoveCountChangedModel{MyId, 2, std::nullopt, true}}) {
        SendFromRules<Kind::PlayerMoveCountChanged>(change);
    }
    Settle();

    std::vector<std::tuple<bool, int, bool>> shown;
    for (const Payload& update : updates) {
        const auto& count = update.As<MoveCountChangedEvent>();
        shown.emplace_back(count.IsPlayerTurn, count.CurrentMoveCount, count.IsExtraMoveAdded);
    }
    EXPECT_THAT(shown, ElementsAre(std::tuple(true, 3, true), std::tuple(false, 4, true), std::tuple(true, 1, false)));
    // The new round's count of 2 never reached the screen, but the player's entity holds it, so
    // only the announcement is left out.
    EXPECT_EQ(Board().myPlayerEntity().remainingMoveCount().Value, 2);
    // Two extra moves were sent, and only the player's own is counted.
    EXPECT_EQ(Board().countContainerEntity().totalExtraMoveReceivedCount().Count, 1);
}

TEST_F(Turns, AnUnknownPlayerGetsNeitherMovesNorTheTurn) {
    StartMatch({.IsRivalBot = false});
    SendFromRules<Kind::PlayerMoveCountChanged>(MoveCountChangedModel{.PlayerId = "nobody"});
    SendFromRules<Kind::CurrentPlayerChanged>(TurnChangeModel{.CurrentPlayerId = "nobody"});
    Settle();

    // Each message logs its own error, in the order of sending.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't find player with id: nobody"),
                                          HasSubstr("Can't find player for new turn id: nobody")));
    // A turn for an unknown id leaves the board with no current turn at all, while the known
    // player's entity stays in place.
    EXPECT_FALSE(Board().isCurrentTurn());
    EXPECT_TRUE(Board().GetEntityWithPlayer(MyId));
}

} // namespace
} // namespace Game::Gameplay
