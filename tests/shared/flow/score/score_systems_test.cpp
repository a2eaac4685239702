/*
 * Plays one match for the second player and follows its points from the note left on the context,
 * through the tick that consumes it, to the messages sent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shared/state/player/player_score_model.h"
#include "tests/support/simulation/turn_steps.h"

namespace Testing {
namespace {

using Kind = GameplayMessageType;
using namespace testing;

TEST(Score, EachPieceGivesTheCurrentPlayerAPointThatIsSentWithTheNewTotal) {
    TestSimulation game;
    game.Start();
    PassTurn(game);
    game.SetBoard({"R R Y R . . ."});
    game.Player(SecondPlayer).ReplaceTotalScore(10);

    game.Swap({3, 0}, {2, 0});
    const auto notes = game.Context().GetGroup(ServerMatcher::AddedScoreOfMatchGroup());
    // The swap itself leaves the note, before any tick; the next tick turns it into score and
    // removes it.
    EXPECT_EQ(notes.GetSingleEntity().addedScoreOfMatchGroup().Value, 3);
    game.Tick();

    EXPECT_TRUE(notes.IsEmpty());
    EXPECT_EQ(game.Player(FirstPlayer).totalScore().Value, 0);
    EXPECT_EQ(game.Sent<Kind::PlayerScoreAdded>().size(), 3u);
    for (const auto& score : game.Sent<Kind::PlayerScoreAdded>()) {
        // All three messages carry the final total, 10 + 3 = 13, and not the running totals 11, 12
        // and 13.
        EXPECT_THAT(*score, FieldsAre(SecondPlayer, 13, 1));
    }
}

} // namespace
} // namespace Testing
