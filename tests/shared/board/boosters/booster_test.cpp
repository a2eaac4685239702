/*
 * Covers the booster bar, which matches charge and a booster use empties, and the conditions under
 * which a use is accepted. The tests put a game into a known state, send a use or make a swap, and
 * then read both the player's bar and the messages sent. Two outcomes are kept apart: a use that
 * fails is still answered with BoosterUsed, while input that is not heard at all sends nothing and
 * at most logs an error. Forget and Settle separate the messages under test from earlier ones.
 */
#include <gmock/gmock.h>

#include "platform/core/lists.h"
#include "shared/state/boosters/booster_bar_change_model.h"
#include "shared/state/boosters/booster_use_dto.h"
#include "tests/support/simulation/player_actions.h"

namespace Testing {
namespace {

using enum GameplayMessageType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Reads the bar from the game state; ReportedBars reads what was announced, so the two can be
// checked against each other.
int BarOf(const TestSimulation& game, const std::string& playerId) {
    return game.Player(playerId).boosterBar().CurrentValue;
}

std::vector<int> ReportedBars(const TestSimulation& game) {
    return Platform::Transformed(game.Sent<BoosterBarChanged>(), [](auto change) { return change->BoosterBarAmount; });
}

TEST(BoosterBar, TheStarterCollectsBlueAndTheOtherRed) {
    PlayersData players = TwoPlayers();
    // The second player starts, so the colours follow the starting role and not the order in the
    // list.
    players.StarterPlayerId = players.Players.back().UserId;
    TestSimulation game({.Players = players});
    game.Tick(2);

    EXPECT_EQ(game.Player(FirstPlayer).boosterCollectionColor().Color, PieceColor::Red);
    EXPECT_EQ(game.Player(SecondPlayer).boosterCollectionColor().Color, PieceColor::Blue);
    EXPECT_THAT(ReportedBars(game), ElementsAre(0, 0));

    // A player without a selected booster makes the construction itself throw.
    players.Players.back().SelectedBoosterModel.reset();
    EXPECT_THROW(TestSimulation({.Players = players}), std::invalid_argument);
}

TEST(BoosterBar, ChargesWithTheCurrentPlayersColourUpToItsCap) {
    // Nine moves leave enough for three swaps in one turn, so the first player stays the current
    // one.
    TestSimulation game({.MoveCount = 9});
    game.Start();
    const auto barAfterMatching = [&](const BoardPicture& board) {
        // The previous swap's falls and refills must be over before the board is replaced, or they
        // would disturb the new picture.
        game.Settle();
        game.SetBoard(board);
        // Swapping 3-0 with 2-0 brings three of a colour together in columns 0 to 2.
        game.Swap({3, 0}, {2, 0});
        return BarOf(game, FirstPlayer);
    };

    EXPECT_EQ(barAfterMatching({"R R Y R . . ."}), 0);
    EXPECT_EQ(barAfterMatching({"B B Y B . . ."}), 3);
    // 3 and another 3 would be 6, but the bar stops at 5.
    EXPECT_EQ(barAfterMatching({"B B Y B . . ."}), 5);
    // The red match in the first step was in the second player's colour, yet it did not charge
    // that player's bar, as it was not their turn.
    EXPECT_EQ(BarOf(game, SecondPlayer), 0);
}

TEST(BoosterUse, EmptiesTheBarAndItsChainChargesNothing) {
    TestSimulation game({.Players = TwoPlayers(BoosterType::Salvo)});
    // The row that Salvo strikes holds four blue pieces, the first player's colour, so a chain
    // that charged the bar would show.
    game.Start({"B B Y B . B ."});
    FillBar(game);
    game.Settle();
    // Drops the reports sent while the bar was being filled, so the single 0 below comes from the
    // use.
    game.Forget();
    UseBooster(game, BoosterType::Salvo);
    game.Tick();

    EXPECT_THAT(ReportedBars(game), ElementsAre(0));
    EXPECT_EQ(BarOf(game, FirstPlayer), 0);
    EXPECT_EQ(game.Sent<BoosterUseAttempt>().at(0)->UsingState, BoosterUsingState::Input);
    EXPECT_TRUE(game.Sent<BoosterUsed>().at(0)->IsSuccess);
    EXPECT_EQ(game.Player(FirstPlayer).remainingMove().Value, 2);
    EXPECT_EQ(MoveTypeOf(game.Player(FirstPlayer).movesInTurn().Moves.at(0)), PlayerMoveType::Booster);
}

TEST(BoosterUse, AFailureIsAnsweredAndKeepsTheBar) {
    // The defaults describe a use that would be accepted, and each case spoils one thing.
    // ErrorCount tells the refusals that log an error from the two quiet ones, a bar that is not
    // full and a lack of moves.
    struct Case {
        std::string_view Name;
        BoosterType Type = BoosterType::Salvo;
        PieceIndex Cell;
        int Bar = 5;
        int Moves = 2;
        bool IsChainRunning = false;
        std::size_t ErrorCount = 0;
    };
    for (const Case& use : {
             Case{.Name = "bar not full", .Bar = 4},
             Case{.Name = "no move left", .Moves = 0},
             Case{.Name = "chain", .IsChainRunning = true, .ErrorCount = 1},
             Case{.Name = "another booster", .Type = BoosterType::MrX, .ErrorCount = 1},
             Case{.Name = "row off the board", .Cell = {0, 7}, .ErrorCount = 1},
             Case{.Name = "column off the board", .Cell = {-1, 0}, .ErrorCount = 1},
         }) {
        SCOPED_TRACE(use.Name);
        TestSimulation game({.Players = TwoPlayers(BoosterType::Salvo)});
        game.Start({"R R Y R . . ."});
        game.Player(FirstPlayer).ReplaceBoosterBar(use.Bar);
        game.Player(FirstPlayer).ReplaceRemainingMove(use.Moves);
        // Stands in for a running chain without having to play a match.
        if (use.IsChainRunning) game.Context().SetMatchChain(ToolMatchCreationInfo{});
        UseBooster(game, use.Type, use.Cell);
        game.Tick();

        EXPECT_FALSE(game.Sent<BoosterUsed>().at(0)->IsSuccess);
        EXPECT_EQ(BarOf(game, FirstPlayer), use.Bar);
        // A refused use must not touch the board either.
        EXPECT_EQ(game.Board(), BoardPicture({"R R Y R . . ."}));
        EXPECT_EQ(game.Errors().size(), use.ErrorCount);
    }
}

TEST(BoosterUse, OnlyTheCurrentPlayersInputIsHeardAndTheServersIsNotRelayed) {
    TestSimulation game;
    game.Start();
    const BoosterUseDto input{BoosterType::Thunder, FirstPlayer, {}, BoosterUsingState::Input};
    // An attempt in the Active state is dropped without an error, so just two errors are expected
    // below, one for the wrong player and one for the disabled interaction.
    game.Send<BoosterUseAttempt>(BoosterUseDto{BoosterType::Thunder, FirstPlayer, {}, BoosterUsingState::Active});
    game.Send<BoosterUseAttempt>(BoosterUseDto{BoosterType::Salvo, SecondPlayer, {}, BoosterUsingState::Input});
    game.Settle();
    game.Context().isDisableInteraction(true);
    game.Send<BoosterUseAttempt>(input);
    game.Settle();
    EXPECT_THAT(game.SentKinds(), IsEmpty());
    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("not the current player"), HasSubstr("Interaction is disabled")));

    game.Context().isDisableInteraction(false);
    game.Send<BoosterUseAttemptReceivedFromServer>(input);
    game.Settle();
    // The attempt itself is not sent on, in contrast to a player's own input. The bar was never
    // filled here, but a use is answered whether it succeeds or not.
    EXPECT_THAT(game.SentKinds(), ElementsAre(BoosterUsed));
}

} // namespace
} // namespace Testing
