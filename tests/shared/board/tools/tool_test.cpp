/*
 * Plays tools through whole simulations and checks the board, the moves, the messages sent and the
 * errors logged. A tool request is answered by a ToolUsed message that tells whether it succeeded,
 * and a success uses up one of the tools the player brought. The tests follow a successful use,
 * then repeated, failing and foreign requests, and last the hold that a tool puts on the round
 * timer.
 */
#include <gmock/gmock.h>

#include "shared/board/tools/tool_extensions.h"
#include "shared/flow/rounds/round_helpers.h"
#include "shared/state/tools/tool_use_dto.h"
#include "tests/support/simulation/player_actions.h"

namespace Testing {
namespace {

using enum GameplayMessageType;
using enum ToolType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Tools, AHammerDestroysOnePieceAndCostsNoMove) {
    TestSimulation game;
    game.Start({"R R B R . . ."});
    UseTool(game, Hammer, {2, 0});

    EXPECT_EQ(game.Board(), BoardPicture({"R R _ R . . ."}));
    // The cause is read from the match chain before the next tick, and the ToolUsed answer only
    // after it.
    EXPECT_EQ(TypeOf(game.Context().matchChain().CreationInfo), MatchCreationType::Tool);
    game.Tick();
    EXPECT_EQ(game.Sent<ToolUseAttempt>().at(0)->OnUsingState, ToolUsingState::Input);
    EXPECT_TRUE(game.Sent<ToolUsed>().at(0)->IsSuccess);
    // The use is listed among the moves of the turn, yet the count of remaining moves stays at 2.
    // The other player's tools are untouched.
    EXPECT_EQ(game.Player(FirstPlayer).remainingMove().Value, 2);
    EXPECT_EQ(MoveTypeOf(game.Player(FirstPlayer).movesInTurn().Moves.at(0)), PlayerMoveType::Tool);
    EXPECT_THAT(GetAvailableToolsForPlayer(game.Context(), FirstPlayer), ElementsAre(Shuffle));
    EXPECT_THAT(GetAvailableToolsForPlayer(game.Context(), SecondPlayer), ElementsAre(Shuffle, Hammer));
}

TEST(Tools, ACascadeAfterTheOpeningHammerIsAChainOfItsOwnAndCostsAMove) {
    // The score of 7 belongs to the board that this seed deals. One move is left here, where the
    // hammer without a cascade leaves 2, so it is the cascade that costs the move.
    TestSimulation game({.Seed = 0});
    game.Start();
    UseTool(game, Hammer, {2, 0});
    game.Settle();

    EXPECT_EQ(game.Player(FirstPlayer).totalScore().Value, 7);
    EXPECT_EQ(game.Player(FirstPlayer).remainingMove().Value, 1);
}

TEST(Tools, EachToolBroughtServesOnce) {
    PlayersData players = TwoPlayers();
    // Repeats the last tool, so that the first player owns two hammers. Equal entries are separate
    // uses: the first two succeed and the third is refused.
    players.Players.front().SelectedTools->push_back(players.Players.front().SelectedTools->back());
    // With nine moves the cascades that cost a move do not end the turn before the third hammer.
    TestSimulation game({.MoveCount = 9, .Players = players});
    game.Start();
    for (const bool isLeft : {true, true, false}) {
        UseTool(game, Hammer, {6, 6});
        game.Settle();
        EXPECT_EQ(game.Sent<ToolUsed>().back()->IsSuccess, isLeft);
    }
    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("tried to use tool Hammer but it was not available")));
}

TEST(Tools, AUseThatFailsIsAnsweredAndSpendsNothing) {
    TestSimulation game;
    game.Start({"R R Y R . . ."});
    UseTool(game, Hammer, {7, 0});
    UseTool(game, static_cast<ToolType>(9));
    // Moves the R onto the third cell, which makes a row of three and starts a match chain. The
    // Shuffle that follows therefore meets an active chain.
    game.Swap({3, 0}, {2, 0});
    UseTool(game, Shuffle);
    game.Tick();

    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("off the board"), HasSubstr("not available"),
                                           "Can't use tool while match chain is active!", HasSubstr("not available")));
    // The swap is no tool use, so three answers are expected. They stand against four errors,
    // since one request can log more than one line.
    ASSERT_EQ(game.Sent<ToolUsed>().size(), 3U);
    for (const auto& answer : game.Sent<ToolUsed>()) EXPECT_FALSE(answer->IsSuccess);
    EXPECT_THAT(GetAvailableToolsForPlayer(game.Context(), FirstPlayer), ElementsAre(Shuffle, Hammer));
}

TEST(Tools, OnlyTheCurrentPlayersInputIsHeardAndTheServersIsNotRelayed) {
    TestSimulation game;
    game.Start();
    // A request in the Active state is dropped without an error even from the current player. The
    // other two, one from the second player and one without a player set, each log one.
    game.Send<ToolUseAttempt>(ToolUseDto{.PlayerId = FirstPlayer, .OnUsingState = ToolUsingState::Active});
    game.Send<ToolUseAttempt>(ToolUseDto{.PlayerId = SecondPlayer, .OnUsingState = ToolUsingState::Input});
    game.Send<ToolUseAttempt>(ToolUseDto{.OnUsingState = ToolUsingState::Input});
    game.Settle();
    EXPECT_THAT(game.SentKinds(), IsEmpty());
    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("not the current player"), HasSubstr("not the current player")));

    // A use that comes from the server works even while interaction is disabled. Only ToolUsed is
    // sent, because passing the attempt on would send the server its own message back.
    game.Context().isDisableInteraction(true);
    game.Send<ToolUseAttemptReceivedFromServer>(
        ToolUseDto{.PlayerId = FirstPlayer, .OnUsingState = ToolUsingState::Input});
    game.Tick(2);
    EXPECT_THAT(game.SentKinds(), ElementsAre(ToolUsed));
    EXPECT_TRUE(game.Sent<ToolUsed>().at(0)->IsSuccess);
}

TEST(Tools, AHammerHoldsTheTimerTwiceOrOnceIfItFails) {
    DelayDefinitions delays = NoDelays();
    // Only the hammer gets a delay, so the hold can be counted in hammers: the failed use adds 1,
    // and the successful one adds 2 for a total of about 3.
    delays.ToolDelays->at(Platform::ToNumber(Hammer)) = 1;
    TestSimulation game({.Delays = delays});
    game.Start();

    UseTool(game, Hammer, {-1, 0});
    EXPECT_EQ(GetRoundTimerDelay(game.Context()), 1);
    UseTool(game, Hammer, {6, 6});
    game.Tick();
    EXPECT_NEAR(GetRoundTimerDelay(game.Context()), 3, 0.1);
}

} // namespace
} // namespace Testing
