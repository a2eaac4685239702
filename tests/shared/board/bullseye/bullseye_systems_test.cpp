/*
 * Checks when a strike on the middle cell, 3-3, sets off a further strike along its row and
 * column, and what that is worth. Play makes one swap on a prepared board and returns the first
 * reported group, in which the bullseye shows up as a second match. Tools and boosters are judged
 * by the resulting score and bar instead.
 */
#include <gmock/gmock.h>

#include "shared/state/match/match_group_model.h"
#include "tests/support/simulation/player_actions.h"

namespace Testing {
namespace {

/// The first group of matches after a swap on a board whose middle row is given.
MatchGroupModel Play(GameMode mode, std::string_view middleRow, PieceIndex source, PieceIndex destination) {
    TestSimulation game({.Mode = mode});
    // The last text row is row 0, so three filler rows lift the given one to row 3, the middle.
    game.Start({middleRow, ". . . . . . .", ". . . . . . .", ". . . . . . ."});
    game.Swap(source, destination);
    game.Settle();
    return *game.Sent<GameplayMessageType::MatchAdded>().at(0);
}

TEST(Bullseye, AMatchOnTheMiddleStrikesTheRestOfItsColumnThenOfItsRow) {
    const MatchGroupModel group = Play(GameMode::Bullseye, ". . . R R . R", {6, 3}, {5, 3});

    ASSERT_EQ(group.Matches.size(), 2);
    // The ids are those from before the swap: 5-3 names the piece that was pushed to 6-3. The
    // pieces now in 3-3, 4-3 and 5-3 belong to the first match and are left out.
    EXPECT_EQ(group.Matches.back().PieceIds,
              InitialIdsAt({{3, 0}, {3, 1}, {3, 2}, {3, 4}, {3, 5}, {3, 6}, {0, 3}, {1, 3}, {2, 3}, {5, 3}}));
    EXPECT_EQ(group.Matches.back().PlayerId, FirstPlayer);
    EXPECT_EQ(TypeOf(group.CreationInfo), MatchCreationType::Swipe);
}

TEST(Bullseye, AHammerOrABoosterSetsItOffButOnlyTheHammersCrossChargesTheBar) {
    const auto scoreAndCharge = [](auto strikeMiddle) {
        TestSimulation game({.Mode = GameMode::Bullseye, .Players = TwoPlayers(BoosterType::MrX)});
        // A single text row is row 0, so the blue piece is at 3-0, in the middle column but not on
        // the middle.
        game.Start({". . . B . . ."});
        strikeMiddle(game);
        const ServerEntity player = game.Player(FirstPlayer);
        return std::pair(player.totalScore().Value, player.boosterBar().CurrentValue);
    };
    const auto hammer = [](TestSimulation& game) { UseTool(game, ToolType::Hammer, {3, 3}); };
    const auto mrX = [](TestSimulation& game) {
        FillBar(game);
        UseBooster(game, BoosterType::MrX);
    };

    // The cross covers 7 + 7 - 1 = 13 pieces, and its blue one charges the bar by 1.
    EXPECT_EQ(scoreAndCharge(hammer), std::pair(13, 1));
    // The X strikes 5 pieces and the cross the 12 others outside the middle, 17 in all; the bar
    // stays as the use left it, empty.
    EXPECT_EQ(scoreAndCharge(mrX), std::pair(17, 0));
}

TEST(Bullseye, NothingElseSetsItOff) {
    EXPECT_EQ(Play(GameMode::Classic, ". . . R R . R", {6, 3}, {5, 3}).Matches.size(), 1);
    // The match fills columns 0 to 2, and the piece pushed into the middle is not part of it.
    EXPECT_EQ(Play(GameMode::Bullseye, "R R . R . . .", {3, 3}, {2, 3}).Matches.size(), 1) << "beside the middle";
    EXPECT_EQ(Play(GameMode::Bullseye, "R- R . R . . .", {3, 3}, {2, 3}).Matches.size(), 1) << "a rocket's sweep";
    EXPECT_EQ(Play(GameMode::Bullseye, ". . R* B* . . .", {2, 3}, {3, 3}).Matches.size(), 1) << "a combination";
}

} // namespace
} // namespace Testing
