/*
 * Checks how long a match group and a gravity fall hold things up, using one shared table of
 * delays and fixed inputs. No simulation is ticked. The group test is a table of pairs, a group
 * and its expected seconds, and the fall test needs a context only to create entities that carry a
 * fall order.
 */
#include "shared/board/time/delay_extensions.h"

#include <gmock/gmock.h>

#include "shared/state/match/match_group_model.h"
#include "tests/support/simulation/test_simulation.h"

namespace Testing::DelayExtensionTests {
namespace {

using enum SpecialPieceType;

// Every value is an exact binary fraction, so the float sums below can be compared with EXPECT_EQ.
// A value such as 0.1 would need a tolerance.
const DelayDefinitions Delays{
    .MatchDelay = 0.5f,
    .PieceFallDelayPerIndex = 0.125f,
    .VfxDelayPerOrder = 0.25f,
    .SpecialPieceDelays = {{{1, 0.25f}, {2, 1.0f}, {4, 1.25f}}},
    .BoosterDelays = {{{1, 2.0f}}},
    .ToolDelays = {{{0, 8.0f}, {1, 4.0f}}},
};

TEST(Delays, AGroupWaitsForItsLongestEffectOnTopOfItsCause) {
    const auto fired = [](SpecialPieceType type, int order) {
        return SpecialPieceDestroyInfo{.DestroyedPieceType = type, .Order = order};
    };
    // A Hammer group expects MatchDelay 0.5 plus 4.0, and a Thunder booster group 0.5 plus 2.0.
    // The same booster given as ChainCreationInfo adds nothing, because only the group's own cause
    // counts.
    const std::vector<std::pair<MatchGroupModel, float>> cases{
        {{}, 0.5f},
        {{.SpecialPiecesDestroyInfos = {{fired(Propeller, 0)}}}, 0.5f},
        {{.SpecialPiecesDestroyInfos = {{fired(HorizontalRocket, 2), fired(Bomb, 0)}}}, 1.5f},
        {{.SpecialPieceComboDestroyInfo = {{.ComboPieceTypes = {Propeller, Bomb}}}}, 1.25f},
        {{.CreationInfo = ToolMatchCreationInfo{ToolType::Hammer}}, 4.5f},
        {{.CreationInfo = ToolMatchCreationInfo{ToolType::Shuffle}}, 0.5f},
        {{.CreationInfo = BoosterMatchCreationInfo{BoosterType::Thunder}}, 2.5f},
        {{.ChainCreationInfo = BoosterMatchCreationInfo{BoosterType::Thunder}}, 0.5f},
    };
    for (const auto& [group, expected] : cases) EXPECT_EQ(GetMatchGroupDelay(group, Delays), expected);
}

TEST(Delays, AFallWaitsForItsLastPiece) {
    ServerContext context;
    std::vector<ServerEntity> pieces;
    EXPECT_THROW(GetGravityDelay(pieces, Delays), std::invalid_argument);

    // The highest order stands in the middle, so taking the first, the last or the sum would fail:
    // 4 * 0.125 gives 0.5, while the sum of 7 would give 0.875.
    for (const int order : {1, 4, 2}) pieces.emplace_back(context.CreateEntity()).AddFallPath({}, {}, order);
    EXPECT_EQ(GetGravityDelay(pieces, Delays), 0.5f);
}

} // namespace
} // namespace Testing::DelayExtensionTests
