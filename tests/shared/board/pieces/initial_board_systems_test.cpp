/*
 * Checks the board that a game generates by itself, read from its BoardInitialized message. The
 * seed decides the colours, and a colour that would complete a match is drawn again.
 */
#include <gmock/gmock.h>

#include "platform/core/lists.h"
#include "shared/board/matches/match_checker_service.h"
#include "shared/state/board/initial_board_model.h"
#include "tests/support/simulation/test_simulation.h"

namespace Testing {
namespace {

using enum PieceColor;

TEST(InitialBoard, DrawsAgainForAColourThatWouldMatch) {
    TestSimulation game({.Seed = 0});
    game.Tick();

    // The seed's first draws among six are 4, 4, 4, 3, 1, 3, 5, 2; the third would make a line.
    std::vector<PieceInfoModel> firstColumn = game.Sent<GameplayMessageType::BoardInitialized>().at(0)->Pieces;
    // Pieces are listed column by column, so the first seven are column 0 from the bottom up.
    // Draws 4 and 4 give two greens, the third 4 is passed over and 3 gives the orange above them.
    firstColumn.resize(7);
    EXPECT_THAT(Platform::Transformed(firstColumn, &PieceInfoModel::Color),
                testing::ElementsAre(Green, Green, Orange, Yellow, Orange, Purple, Blue));
}

TEST(InitialBoard, IsFullNumberedByColumnAndFreeOfMatchesEvenInThreeColours) {
    for (int seed = 0; seed < 20; ++seed) {
        // Sides of 7 and 8 take turns, so the numbering is checked for both.
        const int size = 7 + seed % 2;
        TestSimulation game({.Mode = GameMode::Tutorial,
                             .Seed = seed,
                             .BoardWidth = size,
                             .BoardHeight = size,
                             .Rule = "ExcludeColors:Red,2,Blue",
                             .IsServer = false});
        game.Tick();

        const InitialBoardModel board = *game.Sent<GameplayMessageType::BoardInitialized>().at(0);
        ASSERT_EQ(std::ssize(board.Pieces), size * size);
        for (int place = 0; const PieceInfoModel& piece : board.Pieces) {
            EXPECT_EQ(piece.PieceIndex, PieceIndex(place / size, place % size));
            // On a side of 7, place 8 is cell 1-1 and has id 9. The increment also moves the loop
            // on, so the cell has to be compared before this line.
            EXPECT_EQ(piece.Id, ++place);
            // The rule names red and blue and gives yellow as 2, which leaves three colours.
            EXPECT_THAT(piece.Color, testing::AnyOf(Orange, Green, Purple));
            EXPECT_FALSE(game.Services().MatchChecker.GetHighestMatch(game.Context(), piece.PieceIndex));
        }
    }
}

} // namespace
} // namespace Testing
