/*
 * Checks the answer to a request for a possible move. A wanted colour without a move falls back to
 * another colour, and a board without moves is still answered, with an empty value, so the asker
 * is not left waiting. Both cases log errors.
 */
#include <gmock/gmock.h>

#include "tests/support/simulation/test_simulation.h"

namespace Testing {
namespace {

using enum GameplayMessageType;
using testing::ElementsAre;

TEST(Hints, FallBackToAnyColourAndAnswerEvenWithoutAMove) {
    TestSimulation game;
    game.Start({"R R Y R . . ."});

    game.Send<PotentialMoveRequest>(PieceColor::Blue);
    game.Settle();
    EXPECT_EQ(game.Sent<PotentialMoveFound>().at(0).value().MatchColor, PieceColor::Red);
    EXPECT_THAT(game.Errors(), ElementsAre("Can't find specific color move for bot Blue"));

    game.Forget();
    // The default picture offers no move at all.
    game.SetBoard(BoardPicture());
    game.Send<PotentialMoveRequest>();
    game.Settle();
    EXPECT_THAT(game.Sent<PotentialMoveFound>(), ElementsAre(std::nullopt));
    // The second entry starts like the text form of the board, orange and then green.
    EXPECT_THAT(game.Errors(),
                ElementsAre("Can't find move for potential move request!", testing::StartsWith("[0][G]")));
}

} // namespace
} // namespace Testing
