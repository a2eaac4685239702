/*
 * Checks how a requested swap is judged and played. A request comes as a message, from the local
 * player or from the server, or is put into the context directly, as for a bot. An accepted one is
 * relayed if it came from this side, then answered with SwitchFinished, and booked as a move only
 * if it matches. A refused one leaves the board alone and gives one error line.
 */
#include <climits>

#include <gmock/gmock.h>

#include "shared/board/switching/switch_extensions.h"
#include "shared/state/switch/switch_attempt_model.h"
#include "shared/state/switch/switch_result_model.h"
#include "tests/support/simulation/test_simulation.h"

namespace Testing {
namespace {

using enum GameplayMessageType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Moving the red at 3-0 onto the yellow at 2-0 completes the line. The two bombs at 4-1 and 6-0
// are not neighbours, so a swap of them must fail on the distance alone.
const BoardPicture OneMoveFromALine{
    ". . . . B* . .",
    "R R Y R .  . B*",
};
const SwitchAttemptModel MakesTheLine{FirstPlayer, {3, 0}, {2, 0}};

const std::vector<PlayerMoveBase>& MovesOf(const TestSimulation& game) {
    return game.Player(FirstPlayer).movesInTurn().Moves;
}

/// One error line, no relay, no answer.
void ExpectRefusal(TestSimulation& game, const std::string& reason) {
    // Settles first, so that a late relay or answer would still be caught. The error list must
    // hold exactly one line, so earlier errors have to be cleared before the call.
    game.Settle();
    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr(reason)));
    EXPECT_THAT(game.Sent<SwitchAttempted>(), IsEmpty());
    EXPECT_THAT(game.Sent<SwitchFinished>(), IsEmpty());
}

TEST(Switching, ASwapThatMatchesIsRelayedAnsweredAndBooked) {
    TestSimulation game;
    game.Start({"R R Y R . . ."});

    game.Swap({3, 0}, {2, 0});
    // The matched pieces are gone at once, and the yellow that changed places with the red stands
    // at 3-0.
    EXPECT_EQ(game.Board(), BoardPicture({"_ _ _ Y . . ."}));
    game.Tick();

    // The order counts: the relay comes before the answer, the answer before the match, and then
    // one score message follows for each of the three pieces.
    EXPECT_THAT(game.SentKinds(), ElementsAre(SwitchAttempted, SwitchFinished, MatchAdded, PlayerScoreAdded,
                                              PlayerScoreAdded, PlayerScoreAdded));
    EXPECT_TRUE(game.Sent<SwitchFinished>().at(0)->IsSuccess);
    ASSERT_THAT(MovesOf(game), SizeIs(1));
    EXPECT_EQ(std::get<PlayerSwitchMove>(MovesOf(game).front()).SourceIndex, PieceIndex(3, 0));
}

TEST(Switching, ASwapWithoutAMatchIsRelayedAndUndoneEvenWithOneSpecialPiece) {
    TestSimulation game;
    game.Start(OneMoveFromALine);

    game.Swap({4, 1}, {4, 0});
    game.Settle();

    // The bomb is back at 4-1: a single special piece is not a combo and does not make the swap
    // valid.
    EXPECT_EQ(game.Board(), OneMoveFromALine);
    EXPECT_THAT(game.SentKinds(), ElementsAre(SwitchAttempted, SwitchFinished));
    EXPECT_THAT(game.LogLines(), testing::Contains("Switch result created for 4-1 -> 4-0 with result False -- is "
                                                   "special piece combo: False"));
    EXPECT_FALSE(game.Sent<SwitchFinished>().at(0)->IsSuccess);
    EXPECT_THAT(MovesOf(game), IsEmpty());
}

TEST(Switching, RefusesAWrongRequestFromEitherSide) {
    // The neighbour cases cover two bombs apart, a diagonal, a cell with itself and a cell off the
    // board. In the last one the difference of the columns does not fit an int, so the check must
    // not simply subtract them.
    const std::vector<std::pair<SwitchAttemptModel, std::string>> requests{
        {{SecondPlayer, {3, 0}, {2, 0}}, "is not the current player, ignoring switch attempt for 3-0->2-0"},
        {{std::nullopt, {3, 0}, {2, 0}}, "is not the current player"},
        {{FirstPlayer, {4, 1}, {6, 0}}, "neighbouring"},
        {{FirstPlayer, {3, 0}, {2, 1}}, "neighbouring"},
        {{FirstPlayer, {4, 1}, {4, 1}}, "neighbouring"},
        {{FirstPlayer, {0, 0}, {-1, 0}}, "neighbouring"},
        {{FirstPlayer, {INT_MIN, 0}, {INT_MAX, 0}}, "neighbouring"},
    };
    for (const auto& [request, reason] : requests) {
        // A swap reported by the server has to pass the same checks as a local one.
        for (const GameplayMessageType kind : {SwitchAttempted, SwitchAttemptReceivedFromServer}) {
            TestSimulation game;
            game.Start(OneMoveFromALine);

            // Sent as a raw message, so nothing in the test helpers can filter the wrong request.
            game.Send(GameplayMessage(kind, SharedModel<SwitchAttemptModel>(request)));
            ExpectRefusal(game, reason);
            EXPECT_EQ(game.Board(), OneMoveFromALine);
        }
    }
}

TEST(Switching, RefusesBeforeTheStartAndAfterTheFinish) {
    TestSimulation game;
    game.Forget();
    game.Send<SwitchAttempted>(MakesTheLine);
    ExpectRefusal(game, "Interaction is disabled");

    game.Start(OneMoveFromALine);
    // The surrender is sent ahead of the swap and ends the game, so the swap finds interaction
    // disabled.
    game.Send<PlayerSurrender>(Platform::Guid::Parse(SecondPlayer));
    game.Send<SwitchAttempted>(MakesTheLine);
    ExpectRefusal(game, "Interaction is disabled");
}

TEST(Switching, RefusesDuringAChain) {
    TestSimulation game;
    game.Start(OneMoveFromALine);
    // Starts a chain well away from the cells of the swap, so the chain itself is the reason for
    // the refusal.
    game.Strike({{6, 6}});

    game.Send<SwitchAttemptReceivedFromServer>(MakesTheLine);
    ExpectRefusal(game, "A match chain is active");
}

TEST(Switching, WithNoMoveLeftOnlyTheServersSwapIsPlayedAndItIsNotRelayed) {
    TestSimulation game({.IsServer = false});
    game.Start(OneMoveFromALine);
    // No move is left to spend, while the player is still the current one.
    game.Player(FirstPlayer).ReplaceRemainingMove(0);

    game.Send<SwitchAttempted>(MakesTheLine);
    ExpectRefusal(game, "has no move left");

    game.Send<SwitchAttemptReceivedFromServer>(MakesTheLine);
    game.Settle();
    EXPECT_TRUE(game.Sent<SwitchFinished>().at(0)->IsSuccess);
    // The swap came from the server, so it is not sent back.
    EXPECT_THAT(game.Sent<SwitchAttempted>(), IsEmpty());
}

TEST(Switching, ABotsAttemptIsCheckedLikeARequestAndGoesBeforeOne) {
    TestSimulation game;
    game.Start(OneMoveFromALine);

    CreateSwitchAttempt(game.Context(), {3, 0}, {2, 0}, SecondPlayer);
    ExpectRefusal(game, "is not the current player");
    EXPECT_EQ(game.Board(), OneMoveFromALine);

    // Drops the first refusal, so the error list below holds only what the second part causes.
    game.Forget();
    CreateSwitchAttempt(game.Context(), {3, 0}, {2, 0}, FirstPlayer);
    // The bot's attempt is already in the context when this request is read, so the request is
    // cancelled and the bot's swap from 3-0 is the one relayed.
    game.Swap({0, 1}, {0, 2});
    game.Tick();
    EXPECT_THAT(game.Errors(), ElementsAre("A switch attempt is already present. Canceling this one."));
    EXPECT_EQ(game.Sent<SwitchAttempted>().at(0)->SourceIndex, PieceIndex(3, 0));
}

} // namespace
} // namespace Testing
