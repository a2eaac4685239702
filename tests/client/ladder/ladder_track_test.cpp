#include "client/ladder/screen/ladder_track.h"

#include <gtest/gtest.h>

namespace Game::Ladder {
namespace {

TEST(LadderTrack, MapsTrophiesToHeights) {
    const LadderTrack track{.Studios = {{0, 1200}, {200, 2165}}, .CheckpointTrophies = {100, 300, 400}};
    const std::pair<int, float> heights[] = {
        {0, 450.5f},    // the first studio's marker
        {50, 903},      // halfway to the first checkpoint
        {100, 1420},    // on it
        {200, 1650.5f}, // the second studio's marker
        {325, 2727.5f}, // a quarter of the way from one checkpoint to the next
        {400, 3250},    // on the last
        {9000, 3250},   // and no higher
    };
    for (const auto& [trophy, height] : heights)
        EXPECT_FLOAT_EQ(track.CalculateHeightForTrophyAmount(trophy), height) << trophy;
}

TEST(LadderTrack, WithoutCheckpointsEveryHeightIsStillANumber) {
    const LadderTrack track{.Studios = {{0, 905}}};
    EXPECT_FLOAT_EQ(track.CalculateHeightForTrophyAmount(0), 450.5f);
    EXPECT_FLOAT_EQ(track.CalculateHeightForTrophyAmount(1), 450.5f + 905);
}

} // namespace
} // namespace Game::Ladder
