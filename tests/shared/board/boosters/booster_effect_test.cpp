/*
 * Runs booster uses through a simulated game and compares the pieces they strike or paint, in
 * order, with the expected ones. Fire charges the bar, uses the booster, advances a tick and reads
 * the first reported match, while the paint brush test reads the game state and the affect
 * message, since it recolours pieces. Expectations are written as cells and turned into the ids
 * that the pieces there had at the start. Random picks are made predictable by the seed and by
 * rewinding the game's generator.
 */
#include <gmock/gmock.h>

#include "platform/core/lists.h"
#include "shared/flow/rounds/round_helpers.h"
#include "shared/state/match/match_group_model.h"
#include "tests/support/simulation/player_actions.h"

namespace Testing {
namespace {

using enum GameplayMessageType;
using testing::IsEmpty;

/// The ids of the pieces that a booster strikes.
std::vector<int> Fire(TestSimulation& game, BoosterType booster, PieceIndex cell = {}) {
    // A use with a bar that is not full fails, so the bar is charged first. If no match is
    // reported, nothing was struck and the result is empty.
    FillBar(game);
    UseBooster(game, booster, cell);
    game.Tick();
    const auto groups = game.Sent<MatchAdded>();
    if (groups.empty()) return {};
    EXPECT_EQ(TypeOf(groups.front()->ChainCreationInfo), MatchCreationType::Booster);
    return groups.front()->Matches.at(0).PieceIds;
}

TEST(BoosterEffects, MrXStrikesTheMiddleWhereverItIsAimedAndSkipsHoles) {
    TestSimulation game({.Players = TwoPlayers(BoosterType::MrX)});
    game.Start();
    // The X around 3-3 has five cells; with 4-4 gone, four ids remain. The aim at -1, 9 lies off
    // the board and must not matter.
    game.PieceAt({4, 4}).Destroy();

    EXPECT_EQ(Fire(game, BoosterType::MrX, {-1, 9}), InitialIdsAt({{3, 3}, {2, 2}, {2, 4}, {4, 2}}));
}

TEST(BoosterEffects, SalvoStrikesItsRowOrNothingIfThatIsEmpty) {
    TestSimulation game({.Players = TwoPlayers(BoosterType::Salvo)});
    game.Start();
    EXPECT_EQ(Fire(game, BoosterType::Salvo, {4, 2}),
              InitialIdsAt({{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}));

    TestSimulation empty({.Players = TwoPlayers(BoosterType::Salvo)});
    empty.Start({"_ _ _ _ _ _ _"});
    EXPECT_THAT(Fire(empty, BoosterType::Salvo), IsEmpty());
}

TEST(BoosterEffects, ThunderDrawsTheMiddlePieceAnewButMayDrawItAgain) {
    constexpr PieceIndex Middle{3, 3};
    int middleStrikes = 0;
    // Runs until a seed is found whose middle piece is drawn, thrown out and then drawn again; the
    // limit of 5000 keeps a failure from looping forever.
    for (int seed = 0; middleStrikes == 0; ++seed) {
        ASSERT_LT(seed, 5000);
        // Every cell holds a piece, so the picks follow from the draws alone.
        RandomService draws(seed);
        std::vector<PieceIndex> cells;
        const auto pickFive = [&] {
            while (cells.size() < 5) Platform::AppendMissing(cells, std::array{draws.GetRandomPosition()});
        };
        pickFive();
        // Seed 0 is played even if it never draws the middle, which covers the plain case; the
        // second pickFive then draws nothing, as five cells are still there.
        if (std::erase(cells, Middle) == 0 && seed > 0) continue;
        pickFive();
        // New cells are appended, so a redrawn middle can only be the last one.
        if (cells.back() == Middle) ++middleStrikes;

        TestSimulation game({.Seed = seed});
        game.Start();
        // Rewinds the game to the first draw of its own seed, so that it starts level with the
        // fresh generator above.
        game.Random().SyncSeed(0);
        EXPECT_EQ(Fire(game, BoosterType::Thunder), InitialIdsAt(cells)) << "seed " << seed;
        // Repeated cells cost a draw too, so equal counts show that the game redraws exactly as
        // predicted.
        EXPECT_EQ(game.Random().GetRandomUseCount(), draws.GetRandomUseCount());
    }
}

TEST(BoosterEffects, PaintBrushPaintsOtherColoursAndItsMatchIsTheBoosters) {
    DelayDefinitions delays = NoDelays();
    // With a delay of 1 the booster is still in progress after its use, so the state can be
    // checked before the tick ends it.
    delays.BoosterDelays->at(Platform::ToNumber(BoosterType::PaintBrush)) = 1;
    TestSimulation game({.Players = TwoPlayers(BoosterType::PaintBrush), .Delays = delays});
    game.Start({". . . . . . ."});
    game.Random().SyncSeed(0); // Green; then 5-5, 3-1 (which is green already), 3-6, 3-6 again, 1-2, ...
    game.PieceAt({5, 5}).AddSpecialPiece(SpecialPieceType::Bomb);
    game.PieceAt({5, 5}).ReplacePiece(PieceColor::Red);
    // Green at 2-6 lies beside 3-6, which the brush is about to paint green.
    game.PieceAt({2, 6}).ReplacePiece(PieceColor::Green);
    FillBar(game);
    UseBooster(game, BoosterType::PaintBrush);

    EXPECT_EQ(game.PieceAt({5, 5}).piece().Color, PieceColor::Green);
    EXPECT_TRUE(game.PieceAt({5, 5}).hasSpecialPiece());
    EXPECT_EQ(TypeOf(game.Context().matchChain().CreationInfo), MatchCreationType::Booster);
    EXPECT_EQ(GetRoundTimerDelay(game.Context()), 1);
    game.Tick();
    EXPECT_FALSE(game.Context().hasBoosterInProgress());

    const auto paint = std::get<PaintbrushAffectModel>(*game.Sent<BoosterAffect>().at(0));
    EXPECT_EQ(paint.ChangedColor, PieceColor::Green);
    ASSERT_EQ(paint.AffectedPieceIds.size(), 5U);
    // 3-1 was drawn between these two but is green already, so it is left out.
    EXPECT_EQ(std::vector(paint.AffectedPieceIds.begin(), paint.AffectedPieceIds.begin() + 2),
              InitialIdsAt({{5, 5}, {3, 6}}));
}

} // namespace
} // namespace Testing
