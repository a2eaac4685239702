/*
 * Swaps two special pieces into each other and checks the area they clear together, the record
 * that is reported and the random picks involved. A Combination prepares the board and rewinds the
 * random generator, Fire makes the swap and returns the first group of matches, and Record takes
 * the combination's part out of it. A test that needs more on the board changes it through Game
 * before calling Fire. The order of the two kinds matters, because the first one's area is worked
 * out before the second one's.
 */
#include <gmock/gmock.h>

#include "shared/state/match/match_group_model.h"
#include "shared/state/switch/switch_result_model.h"
#include "tests/support/simulation/test_simulation.h"

namespace Testing::ComboTests {
namespace {

using enum SpecialPieceType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Swaps two special pieces towards a centre. Random picks then begin with the cells 5-5, 5-3, 1-3 and 6-3.
class Combination {
public:
    // The first piece goes to the left of the centre, so the centre must not be in column 0. The
    // source is computed from the parameter, not from _center, which is initialised after it.
    Combination(SpecialPieceType first, SpecialPieceType second, PieceIndex center = {3, 3})
        : _source(center + PieceOffset(-1, 0)), _center(center) {
        Game.Start(BoardPicture());
        Game.PieceAt(_source).AddSpecialPiece(first);
        Game.PieceAt(_center).AddSpecialPiece(second);
        // Must come after the start, so that nothing drawn during the setup shifts the picks.
        Game.Random().SyncSeed(0);
    }

    /// Before the first refill nothing falls for a tick, so the board still shows the holes afterwards.
    MatchGroupModel Fire() {
        // Meant to be called once per object: it reads the first group ever sent, which a second
        // swap would not change.
        Game.Swap(_source, _center);
        Game.Tick();
        return *Game.Sent<GameplayMessageType::MatchAdded>().at(0);
    }

    // Throws if the swap did not count as a combination, which fails the test.
    SpecialPieceComboDestroyInfo Record() { return Fire().SpecialPieceComboDestroyInfo.value(); }

    TestSimulation Game;

private:
    PieceIndex _source;
    PieceIndex _center;
};

// Underscores are the cells cleared, and a picture with six rows leaves the top row of the board
// unspecified. In the two propellers' picture, 5-5, 5-3 and 1-3 are the random flights and the
// other holes are the cross around 3-3.
TEST(Combinations, StrikeTheirAreasAroundTheDestination) {
    // clang-format off
    const std::vector<std::tuple<SpecialPieceType, SpecialPieceType, BoardPicture>> cases{
        {HorizontalRocket, HorizontalRocket, {". . . _ . . .",
                                              ". . . _ . . .",
                                              ". . . _ . . .",
                                              "_ _ _ _ _ _ _",
                                              ". . . _ . . .",
                                              ". . . _ . . .",
                                              ". . . _ . . ."}},
        {Bomb, Bomb,                         {". . _ _ _ . .",
                                              ". _ _ _ _ _ .",
                                              ". _ _ _ _ _ .",
                                              ". _ _ _ _ _ .",
                                              ". _ _ _ . . .",
                                              ". . . . . . ."}},
        {Bomb, VerticalRocket,               {". . . _ . . .",
                                              ". . . _ . . .",
                                              ". . _ _ _ . .",
                                              ". _ _ _ _ _ .",
                                              ". . _ _ _ . .",
                                              ". . . _ . . .",
                                              ". . . _ . . ."}},
        {Propeller, Propeller,               {". . . . . _ .",
                                              ". . . _ . . .",
                                              ". _ _ _ _ _ .",
                                              ". . . _ . . .",
                                              ". . . . . . .",
                                              ". . . . . . ."}},
    };
    // clang-format on

    for (const auto& [first, second, expected] : cases) {
        Combination combination(first, second);
        // Fire has to run before the board is compared below.
        EXPECT_FALSE(combination.Fire().SpecialPiecesDestroyInfos) << "The two do not fire on their own.";
        EXPECT_EQ(combination.Game.Board(), expected);
    }
}

TEST(Combinations, AreReportedAsAPlaceholderMatchOfTheTwoPiecesWhichHaveChangedCells) {
    Combination combination(VerticalRocket, HorizontalRocket);
    const MatchGroupModel group = combination.Fire();

    // Named by the cells before the swap, with the source first; by now the vertical rocket is at
    // 3-3 and the horizontal one at 2-3.
    const std::vector<int> pair = InitialIdsAt({{2, 3}, {3, 3}});
    ASSERT_THAT(group.Matches, SizeIs(1));
    EXPECT_EQ(group.Matches.front().PieceIds, pair);
    EXPECT_EQ(group.Matches.front().MatchType, MatchType::None);
    EXPECT_EQ(TypeOf(group.ChainCreationInfo), MatchCreationType::SpecialPieceCombo);

    const SpecialPieceComboDestroyInfo record = group.SpecialPieceComboDestroyInfo.value();
    EXPECT_THAT(record.ComboPieceTypes, ElementsAre(VerticalRocket, HorizontalRocket));
    EXPECT_EQ(record.TriggeredSpecialPieceIds, pair) << "The column comes first, and the source's piece is in it.";

    const SwitchResultModel result = *combination.Game.Sent<GameplayMessageType::SwitchFinished>().at(0);
    EXPECT_TRUE(result.IsSuccess && result.IsSpecialPieceCombo);
}

TEST(Combinations, TheSecondKindsPicksAvoidTheFirstKindsAreaButNotTheOtherWayRound) {
    const std::vector<int> rowFirst = Combination(HorizontalRocket, Lightning).Record().DestroyedSimplePieceIds;
    // The row has seven cells, two of them held by the pair, which leaves 5; lightning adds 12
    // picks outside the row.
    EXPECT_THAT(rowFirst, SizeIs(5 + 12));
    EXPECT_EQ(rowFirst.front(), InitialIdAt({0, 3}));

    std::vector<int> picksFirst = Combination(Lightning, HorizontalRocket).Record().DestroyedSimplePieceIds;
    // Three of the first four picks, 5-3, 1-3 and 6-3, are in the row, so it can add at most two
    // new pieces: 14 at most instead of 17.
    EXPECT_LT(picksFirst.size(), rowFirst.size());
    // Keeps the first four ids, which shows that the picks are listed before the row.
    picksFirst.resize(4);
    EXPECT_EQ(picksFirst, InitialIdsAt({{5, 5}, {5, 3}, {1, 3}, {6, 3}}));

    const SpecialPieceComboDestroyInfo propellerFirst = Combination(Propeller, Lightning).Record();
    // The propeller's flight takes the first draw and is recorded apart from the simple pieces.
    EXPECT_EQ(propellerFirst.AdditionalDestroyedPieceIds, InitialIdsAt({{5, 5}}));
    // The cross has five cells, two of them held by the pair, which leaves 3 beside the 12 picks.
    EXPECT_THAT(propellerFirst.DestroyedSimplePieceIds, SizeIs(3 + 12));

    // The column through 5-0 already covers the picks 5-5 and 5-3, so the propeller flies to the
    // third, 1-3.
    EXPECT_EQ(Combination(VerticalRocket, Propeller, {5, 0}).Record().AdditionalDestroyedPieceIds,
              InitialIdsAt({{1, 3}}));
}

TEST(Combinations, TwoPropellersMayFlyIntoTheirOwnCrossAndTwoLightningsStrike24Others) {
    // 5-5 and 5-3 touch the centre 5-4 and belong to the cross, yet they are kept as targets.
    EXPECT_EQ(Combination(Propeller, Propeller, {5, 4}).Record().AdditionalDestroyedPieceIds,
              InitialIdsAt({{5, 5}, {5, 3}, {1, 3}}));

    const SpecialPieceComboDestroyInfo lightnings = Combination(Lightning, Lightning).Record();
    // Twice the 12 picks of a single lightning.
    EXPECT_THAT(lightnings.DestroyedSimplePieceIds, SizeIs(24));
    EXPECT_THAT(lightnings.TriggeredSpecialPieceIds, IsEmpty());
}

TEST(Combinations, ASpecialPieceThatOneHitsFiresAsARoot) {
    Combination combination(Propeller, Bomb);
    // Placed on the first random pick, where the propeller is going to fly.
    combination.Game.PieceAt({5, 5}).AddSpecialPiece(VerticalRocket);
    const MatchGroupModel group = combination.Fire();

    const SpecialPieceComboDestroyInfo record = group.SpecialPieceComboDestroyInfo.value();
    EXPECT_EQ(record.AdditionalDestroyedPieceIds, InitialIdsAt({{5, 5}}));
    EXPECT_EQ(record.TriggeredSpecialPieceIds.back(), InitialIdAt({5, 5}));
    ASSERT_THAT(group.SpecialPiecesDestroyInfos.value(), SizeIs(1));
    // Order 0 marks the start of a chain, so the rocket counts as set off by the combination
    // itself and not by another special piece.
    EXPECT_EQ(group.SpecialPiecesDestroyInfos->front().Order, 0);
}

} // namespace
} // namespace Testing::ComboTests
