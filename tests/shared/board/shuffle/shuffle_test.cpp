/*
 * Checks both ways to a shuffle: the tool, and the automatic one when a chain ends on a board
 * without a move. Most tests run the whole game through ticks and read the BoardShuffled message;
 * two call ShufflePieces directly to count or follow its draws. A dead board has to be drawn after
 * the start or come from a chosen seed, and tests that name a seed depend on the exact number and
 * order of draws.
 */
#include <gmock/gmock.h>

#include "shared/board/geometry/board_extensions.h"
#include "shared/board/shuffle/piece_shuffle.h"
#include "shared/flow/move_finder/move_finder_service.h"
#include "shared/state/board/shuffle_result_model.h"
#include "shared/state/turn/move_count_changed_model.h"
#include "tests/support/simulation/player_actions.h"

namespace Testing {
namespace {

using enum GameplayMessageType;
using testing::Contains;
using testing::IsEmpty;

void EndAChain(TestSimulation& game) {
    // A chain with no match behind it is enough. It ends within the two ticks, and its end is what
    // has the board judged for moves.
    game.Context().SetMatchChain(ToolMatchCreationInfo{});
    game.Tick(2);
}

TEST(Shuffle, TheToolShufflesInTheNextTickAndReportsEveryPiece) {
    TestSimulation game;
    game.Start();
    const BoardPicture before = game.Board();
    UseTool(game, ToolType::Shuffle);
    EXPECT_EQ(game.Board(), before);

    game.Tick();
    // The flag lasts for one tick: the tick that shuffles sets it and the next one clears it.
    EXPECT_TRUE(game.Context().isBoardShuffled());
    game.Tick();
    EXPECT_FALSE(game.Context().isBoardShuffled());

    const ShuffleResultModel result = *game.Sent<BoardShuffled>().at(0);
    EXPECT_FALSE(result.IsAutoShuffle);
    ASSERT_EQ(result.Pieces.size(), 49U);
    const auto hasStayed = [](const PieceInfoModel& piece) { return piece.Id == InitialIdAt(piece.PieceIndex); };
    // Pieces change places in pairs. 49 pieces make 24 pairs and one left over, which keeps its
    // cell.
    EXPECT_EQ(std::ranges::count_if(result.Pieces, hasStayed), 1);
}

TEST(Shuffle, PairsAreDrawnFromTheCellsThatAreLeft) {
    TestSimulation game;
    game.SetBoard({". . . . . . ."});
    game.Random().SyncSeed(0); // The draws begin 0.726, 0.817, 0.768, 0.558.
    const std::vector<int> ids = game.IdsAt({{5, 0}, {5, 5}});
    game.PieceAt({5, 0}).ReplacePiece(PieceColor::Red);
    game.PieceAt({5, 5}).ReplacePiece(PieceColor::Blue);

    ShufflePieces(game.Context(), game.Random(), game.Services().MatchChecker);
    // With the cells numbered by column, 0.726 of 49 lands on 35, which is 5-0. Of the 48 left,
    // 0.817 lands on 39, and with 35 taken out that is cell 40, 5-5.
    EXPECT_EQ(game.IdsAt({{5, 5}, {5, 0}}), ids);
}

TEST(Shuffle, AMatchThatItMakesCountsLikeASwaps) {
    TestSimulation game({.Seed = 3584}); // The shuffle makes a blue square.
    game.Start();
    UseTool(game, ToolType::Shuffle);
    game.Settle();

    EXPECT_EQ(game.Random().GetRandomUseCount(), 138);
    // The four pieces of the square bring four points and four units of booster charge.
    EXPECT_EQ(game.Player(FirstPlayer).totalScore().Value, 4);
    EXPECT_EQ(game.Player(FirstPlayer).boosterBar().CurrentValue, 4);
    const auto moveCounts = game.Sent<PlayerMoveCountChanged>();
    // Using the tool has cost one of the two moves.
    EXPECT_EQ(moveCounts.at(0)->RemainingMoveCount, 1);
    EXPECT_EQ(moveCounts.at(1)->RemainingMoveCount, 2) << "The square earns the move back.";
}

TEST(Shuffle, GivesUpAfter501Tries) {
    TestSimulation game;
    for (const ServerEntity& piece : game.Context().GetEntities(ServerMatcher::Piece())) {
        // On a board of one colour any exchange leaves a match, so no try can succeed.
        piece.ReplacePiece(PieceColor::Red);
    }
    game.Random().SyncSeed(0);
    ShufflePieces(game.Context(), game.Random(), game.Services().MatchChecker);

    // Each try draws one pair, so 501 tries take 2 x 501 draws.
    EXPECT_EQ(game.Random().GetRandomUseCount(), 1002);
}

TEST(Shuffle, OnlyAChainThatLeavesNoMoveShufflesTheBoard) {
    TestSimulation game;
    game.Start({"R R . R . . ."});
    EndAChain(game);
    // The first chain ended with a move left, red from 3-0 to 2-0. Putting a dead board in its
    // place shuffles nothing, because no chain ends on it.
    game.SetBoard({". . . . . . ."});
    game.Settle();
    EXPECT_THAT(game.Sent<BoardShuffled>(), IsEmpty());

    EndAChain(game);
    EXPECT_TRUE(game.Context().isBoardShuffled());
    // The report goes out one tick after the flag is set.
    game.Tick();
    EXPECT_TRUE(game.Sent<BoardShuffled>().at(0)->IsAutoShuffle);
    EXPECT_THAT(game.LogLines(), Contains("No possible moves on board! Triggering shuffle..."));
}

TEST(Shuffle, ADeadBoardWithAHoleIsJudgedAgainAfterTheRefill) {
    const auto shufflesAfterHammer = [](const BoardPicture& board) {
        TestSimulation game;
        game.Start(board);
        game.Random().SyncSeed(4); // The refill is yellow.
        UseTool(game, ToolType::Hammer, {0, 6});
        game.Settle();
        EXPECT_TRUE(IsBoardFull(game.Context()));
        EXPECT_FALSE(game.Context().hasWaitingForShuffle());
        return game.Sent<BoardShuffled>().size();
    };
    constexpr std::string_view Dead = ". . . . . . .";

    // The yellow refill finds no partners, so the board stays dead. One shuffle, not two, shows
    // that the hole and the refill are not both acted on.
    EXPECT_EQ(shufflesAfterHammer({Dead}), 1U);
    // Here the refill lands at 0-6 and turns the top row into Y . Y Y, where moving it to 1-6
    // makes a line, so no shuffle is due.
    EXPECT_EQ(shufflesAfterHammer({". . Y Y . . .", Dead, Dead, Dead, Dead, Dead, Dead}), 0U);
}

TEST(Shuffle, AnOpeningHammerCanLeaveNoMoveUntilTheRefill) {
    TestSimulation game({.Seed = 933});
    game.Start();
    UseTool(game, ToolType::Hammer, {0, 5});
    game.Tick(2);
    // No move is left while the hole is open, but the decision is put off instead of shuffling a
    // board that is not full.
    EXPECT_TRUE(game.Context().hasWaitingForShuffle());

    game.Settle();
    EXPECT_FALSE(game.Context().hasWaitingForShuffle());
    EXPECT_TRUE(game.Services().MoveFinder.GetPotentialMove(game.Context()));
}

TEST(Shuffle, TheToolWaitsForAFullBoard) {
    TestSimulation game;
    game.Start({"_ . . . . . ."});
    UseTool(game, ToolType::Shuffle);
    game.Settle();

    // The report holds all 49 pieces, so the hole at 0-0 was filled before the shuffle.
    EXPECT_EQ(game.Sent<BoardShuffled>().at(0)->Pieces.size(), 49U);
    EXPECT_FALSE(game.Sent<BoardShuffled>().at(0)->IsAutoShuffle);
}

TEST(Shuffle, AChainThatARebuildEndsIsNotJudged) {
    TestSimulation game({.IsServer = false});
    game.Start({". . . . . . ."});
    // The chain is removed directly and the player is marked as synced with the server. The board
    // is dead, so the same end during play would have led to a shuffle.
    game.Context().SetMatchChain(ToolMatchCreationInfo{}).Destroy();
    game.Player(FirstPlayer).isSyncedWithServer(true);
    game.Settle();

    EXPECT_THAT(game.Sent<BoardShuffled>(), IsEmpty());
}

} // namespace
} // namespace Testing
