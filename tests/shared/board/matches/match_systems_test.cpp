/*
 * Checks which groups and chains of matches a swap leads to: a drawn board is swapped, ticked or
 * settled, and the MatchAdded messages are read back. Cells are column, then row, counted from the
 * bottom left, so the last line of a picture is row 0. The ids expected are those the pieces had
 * on the starting board.
 */
#include <gmock/gmock.h>

#include "shared/state/match/match_group_model.h"
#include "tests/support/simulation/test_simulation.h"

namespace Testing {
namespace {

using enum GameplayMessageType;

TEST(Matches, ASwapThatMakesTwoLinesIsOneGroupWithThePickedUpPiecesLineFirst) {
    TestSimulation game;
    game.Start({
        "B B R . . . .",
        "R R B . . . .",
    });

    game.Swap({2, 1}, {2, 0});
    game.Tick();

    // Both lines arrive in a single message. The red from 2-1 completes row 0 and the blue it
    // displaces completes row 1; red was picked up, so its line leads.
    const MatchGroupModel group = *game.Sent<MatchAdded>().at(0);
    ASSERT_EQ(group.Matches.size(), 2);
    EXPECT_EQ(group.Matches.front().PieceIds, InitialIdsAt({{2, 1}, {1, 0}, {0, 0}}));
    EXPECT_EQ(group.Matches.front().PlayerId, FirstPlayer);
    EXPECT_EQ(group.Matches.front().MatchOrientation, MatchOrientation::Horizontal);
    EXPECT_EQ(group.Matches.back().Id, 1);
    EXPECT_EQ(std::get<SimpleMatchCreationInfo>(group.CreationInfo).OriginPieceIndices,
              (std::vector<PieceIndex>{{2, 0}, {2, 1}}));
    EXPECT_FALSE(group.Matches.front().DidGrantExtraMove || group.Matches.front().CreatedSpecialPiece);
    EXPECT_FALSE(group.SpecialPiecesDestroyInfos || group.SpecialPieceComboDestroyInfo);
}

TEST(Matches, LargeMatchesLeaveSpecialPiecesAndOnlyTheChainsFirstEarnsAMove) {
    TestSimulation game;
    game.Start({
        "B . . . . . .",
        "B . R . . . .",
        "R R . R . . .",
        "B . . . . . .",
        "B . . . . . .",
    });

    game.Swap({2, 3}, {2, 2});
    EXPECT_EQ(game.Board(), BoardPicture({
                                "B . .  . . . .",
                                "B . .  . . . .",
                                "_ _ R| _ . . .",
                                "B . .  . . . .",
                                "B . .  . . . .",
                            }));
    game.Settle();

    const auto groups = game.Sent<MatchAdded>();
    const MatchModel& swapped = groups.at(0)->Matches.at(0);
    // The starting pieces hold the ids 1 to 49, so the first one created later gets 50. It stands
    // where the red was moved to.
    EXPECT_EQ(swapped.CreatedSpecialPiece,
              (PieceInfoModel{50, {2, 2}, PieceColor::Red, SpecialPieceType::VerticalRocket}));
    EXPECT_TRUE(swapped.DidGrantExtraMove);

    const MatchModel& cascade = groups.at(1)->Matches.at(0);
    // With 0-2 emptied, the two blues above drop one row onto the two below and fill rows 0 to 3
    // of column 0. This second line of four belongs to the running chain, so it leaves a special
    // piece but earns no move.
    EXPECT_EQ(cascade.CreatedSpecialPiece.value().PieceIndex, PieceIndex(0, 2));
    EXPECT_FALSE(cascade.DidGrantExtraMove);

    const auto originOf = [](const MatchCreationInfo& info) {
        return std::get<SimpleMatchCreationInfo>(info).OriginPieceIndices.at(0);
    };
    // The chain keeps the cell of the swap as its origin, while the group has its own.
    EXPECT_EQ(originOf(groups.at(1)->ChainCreationInfo), PieceIndex(2, 2));
    EXPECT_EQ(originOf(groups.at(1)->CreationInfo), PieceIndex(0, 2));
}

TEST(Matches, TheChainOutlivesItsLastMatchByOneTick) {
    TestSimulation game;
    game.Start({"R R . R . . ."});

    game.Swap({3, 0}, {2, 0});
    EXPECT_TRUE(game.Context().hasMatchChain());
    game.Tick();
    // The match is over by now, so whatever waits for the chain to end goes on one tick later.
    EXPECT_TRUE(game.Context().hasMatchChain());
    game.Tick();
    EXPECT_FALSE(game.Context().hasMatchChain());
}

} // namespace
} // namespace Testing
