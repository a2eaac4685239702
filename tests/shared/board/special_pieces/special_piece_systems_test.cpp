/*
 * Checks what special pieces destroy, in what order they set each other off and how many draws
 * they use. Strike and Swap already change the board, so pictures are compared before the tick
 * that sends the effects. In the pictures, - and | are rockets that clear a row or a column, * is
 * a bomb, ! a lightning and _ a hole. An effect lists the plain pieces it destroyed apart from the
 * special ones it triggered.
 */
#include <gmock/gmock.h>

#include "shared/state/match/match_group_model.h"
#include "tests/support/simulation/test_simulation.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Uses up one tick and reads the first MatchAdded message, so compare the board before the call
// and call it once for each strike. It throws if that match had no special pieces.
std::vector<SpecialPieceDestroyInfo> EffectsOf(TestSimulation& game) {
    game.Tick();
    return game.Sent<GameplayMessageType::MatchAdded>().at(0)->SpecialPiecesDestroyInfos.value();
}

TEST(SpecialPieces, FireDepthFirstAndStrikeEachPieceOnce) {
    TestSimulation game;
    game.Start({
        ". . .  . . . .",
        ". . .  . . . .",
        ". . .  . . . .",
        ". . .  . . . .",
        "B- . .  . . . .",
        ". . .  . . . .",
        "Y* . R- . . B| .",
    });
    const int draws = game.Random().GetRandomUseCount();

    game.Strike({{2, 0}});
    EXPECT_EQ(game.Board(), BoardPicture({
                                ". . . . . _ .",
                                ". . . . . _ .",
                                ". . . . . _ .",
                                ". . . . . _ .",
                                "_ _ _ _ _ _ _",
                                "_ _ . . . _ .",
                                "_ _ _ _ _ _ _",
                            }));
    // Rockets and bombs reach fixed cells and take no draws.
    EXPECT_EQ(game.Random().GetRandomUseCount(), draws);

    const auto fired = [](PieceIndex cell, int order) {
        return testing::AllOf(testing::Field(&SpecialPieceDestroyInfo::OriginPieceId, InitialIdAt(cell)),
                              testing::Field(&SpecialPieceDestroyInfo::Order, order));
    };
    const auto effects = EffectsOf(game);
    // The order is the depth in the chain of triggers, not the place in the list. The rocket at
    // 2-0 sets off the bomb at 0-0 and the rocket at 5-0, both at depth 1, but the bomb's own
    // trigger, the rocket at 0-2, is finished before 5-0 gets its turn.
    ASSERT_THAT(effects, ElementsAre(fired({2, 0}, 0), fired({0, 0}, 1), fired({0, 2}, 2), fired({5, 0}, 1)));
    EXPECT_EQ(effects.at(0).PlayerId, FirstPlayer);
    EXPECT_EQ(effects.at(0).TriggeredSpecialPieceIds, InitialIdsAt({{0, 0}, {5, 0}}));
    // The bomb reaches two steps from 0-0. 1-0 and 2-0 already belong to the first rocket and 0-2
    // is a trigger, which leaves these two.
    EXPECT_EQ(effects.at(1).DestroyedSimplePieceIds, InitialIdsAt({{0, 1}, {1, 1}}));
    // 5-2 is missing because the rocket at 0-2 fired earlier and took it with its row.
    EXPECT_EQ(effects.at(3).DestroyedSimplePieceIds, InitialIdsAt({{5, 1}, {5, 3}, {5, 4}, {5, 5}, {5, 6}}));
}

TEST(SpecialPieces, ThoseOfOneMatchFireAsRootsInItsOrder) {
    TestSimulation game;
    game.Start({
        ". . . R* . . .",
        ". . . R| . . .",
        ". . . .  . . .",
        ". . . .  . . .",
    });

    game.Strike({{3, 3}, {3, 2}});
    EXPECT_EQ(game.Board(), BoardPicture({
                                ". . . _ . . .",
                                ". . . _ . . .",
                                ". . _ _ _ . .",
                                ". _ _ _ _ _ .",
                                ". . _ _ _ . .",
                                ". . . _ . . .",
                                ". . . _ . . .",
                            }));

    const auto effects = EffectsOf(game);
    ASSERT_EQ(effects.size(), 2);
    // The rocket at 3-2 lies within the bomb's reach, but it belongs to the same match and fires
    // by itself, so the bomb does not claim it as triggered.
    EXPECT_THAT(effects.front().TriggeredSpecialPieceIds, IsEmpty());
    EXPECT_EQ(effects.back().DestroyedPieceType, SpecialPieceType::VerticalRocket);
    EXPECT_EQ(effects.back().Order, 0);
}

TEST(SpecialPieces, APropellerFliesToAPieceOutsideItsCross) {
    TestSimulation game;
    game.Start(BoardPicture());
    game.PieceAt({5, 4}).AddSpecialPiece(SpecialPieceType::Propeller);
    // Set after the board is ready, so the start's own draws cannot shift the cells.
    game.Random().SyncSeed(0); // The next cells drawn are 5-5, 5-3 and 1-3.

    game.Strike({{5, 4}});

    const SpecialPieceDestroyInfo effect = EffectsOf(game).at(0);
    EXPECT_EQ(effect.DestroyedSimplePieceIds, InitialIdsAt({{4, 4}, {5, 5}, {6, 4}, {5, 3}}));
    // 5-5 and 5-3 are already hit by the cross, so the third cell drawn, 1-3, becomes the target.
    EXPECT_EQ(effect.AdditionalDestroyedPieceIds, InitialIdsAt({{1, 3}}));
    // Three cells at two draws each.
    EXPECT_EQ(game.Random().GetRandomUseCount(), 6);
}

TEST(SpecialPieces, ALightningAvoidsAllThatTheEffectWhichHitItHasMarked) {
    TestSimulation game;
    game.Start({
        "R! . . . . . R-",
        ".  . . . . . .",
        ".  . . . . . .",
        ".  . . . . . .",
    });
    game.Random().SyncSeed(0); // Of the next cells drawn, 5-3, 1-3 and 6-3 are in the rocket's row.

    game.Strike({{6, 3}});

    const auto effects = EffectsOf(game);
    // The row has seven pieces: the rocket itself, the lightning it triggers and five plain ones.
    EXPECT_EQ(effects.at(0).DestroyedSimplePieceIds.size(), 5);
    EXPECT_EQ(effects.at(1).DestroyedSimplePieceIds.size(), 12);
    // 5-5 is drawn first and is free. The three cells after it are skipped because the rocket's
    // whole row is marked before the lightning chooses.
    EXPECT_EQ(effects.at(1).DestroyedSimplePieceIds.front(), InitialIdAt({5, 5}));
}

TEST(SpecialPieces, ANewOneSurvivesTheEffectsOfTheMatchThatLeavesIt) {
    TestSimulation game;
    game.Start({
        ".  . R . . . .",
        "R- R . R . . .",
    });

    game.Swap({2, 1}, {2, 0});
    // The red moved to 2-0 makes a line of four that includes the rocket at 0-0. That rocket
    // clears the row, yet the new piece at 2-0 stays.
    EXPECT_EQ(game.Board(), BoardPicture({"_ _ R| _ _ _ _"}));
}

} // namespace
} // namespace Testing
