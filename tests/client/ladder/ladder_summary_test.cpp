/*
 * Runs Summarize on one ladder of eight checkpoints for a dozen players and checks the next
 * studio, the slider's fill, the unclaimed count and the badge. Rank decides which checkpoints are
 * unlocked, while trophies decide the fill.
 */
#include "client/ladder/home_button/ladder_summary.h"

#include <gtest/gtest.h>

namespace Game::Ladder {
namespace {

using enum LadderCheckpointType;
using enum LadderBadge;

/// Its id is its trophies.
LadderCheckpointDefinitionModel At(int trophy, LadderCheckpointType type, AnyJson reward = {}) {
    return {.Id = trophy, .Trophy = trophy, .CheckpointType = type, .Rewards = std::vector{std::move(reward)}};
}

TEST(LadderSummary, ChoosesOneBadgeAndItsPlace) {
    // The reward at 60 is left empty and so stands for one of an unknown kind.
    const AnyJson coins = LadderCoinRewardModel();
    const std::vector ladder{At(20, Reward, coins),  At(40, Feature, LadderFeatureRewardModel()),
                             At(60, Reward),         At(100, Studio),
                             At(150, Reward, coins), At(200, Studio),
                             At(250, Reward, coins), At(300, MasterRank)};
    struct Case {
        const char* Name;
        int Trophy;
        int Rank;
        std::vector<int> Unclaimed;
        std::optional<int> NextStudio;
        float Fill;
        LadderBadge Badge;
        float Position = 0;
    };
    // The slider runs from 0 to 100 at first, and later from the first studio to the next goal.
    // With 220 trophies that is 100 to 300, not 200 to 300: the fill is 120 / 200 = 0.6 and the
    // reward at 250 sits at 150 / 200 = 0.75. A single waiting reward has its own place only if
    // its kind is known, it is no feature and it lies within the slider; otherwise the badge is
    // MultipleRewards.
    const Case cases[] = {
        {"a newcomer", 0, 0, {}, 100, 0, NextReward, 0.2f},
        {"a feature comes next", 20, 20, {}, 100, 0.2f, NextReward, 0.4f},
        {"after a loss, what was claimed is not next", 10, 25, {}, 100, 0.1f, NextReward, 0.4f},
        {"the next reward is of an unknown kind", 50, 50, {}, 100, 0.5f, None},
        {"the next reward lies beyond the studio", 70, 70, {}, 100, 0.7f, None},
        {"one waits", 30, 30, {20}, 100, 0.3f, ClaimReward, 0.2f},
        {"one of an unknown kind waits", 60, 60, {60}, 100, 0.6f, MultipleRewards},
        {"a feature waits", 40, 40, {40}, 100, 0.4f, MultipleRewards},
        {"one waits below the studio", 110, 110, {20}, 200, 0.1f, MultipleRewards},
        {"two wait", 150, 150, {20, 150}, 200, 0.5f, MultipleRewards},
        {"the slider starts at the first studio", 220, 220, {}, 300, 0.6f, NextReward, 0.75f},
        {"a master", 400, 400, {}, std::nullopt, 1, None},
    };

    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.Name);
        std::vector<UserLadderCheckpointModel> unlocked;
        for (const auto& checkpoint : ladder) {
            // Follows rank, so a loss of trophies locks nothing again. The second value says
            // whether the checkpoint was claimed.
            if (checkpoint.Trophy <= expected.Rank)
                unlocked.push_back({checkpoint.Id, std::ranges::count(expected.Unclaimed, checkpoint.Id) == 0});
        }

        const LadderSummary summary = Summarize(ladder, unlocked, expected.Trophy);
        EXPECT_EQ(summary.NextStudioTrophy, expected.NextStudio);
        EXPECT_FLOAT_EQ(summary.Fill, expected.Fill);
        EXPECT_EQ(summary.UnclaimedCount, std::ssize(expected.Unclaimed));
        EXPECT_EQ(summary.Badge, expected.Badge);
        // A Position of 0 means that the case expects none, so it is not compared.
        if (expected.Position > 0) {
            EXPECT_FLOAT_EQ(summary.RewardPosition, expected.Position);
        }
    }
}

} // namespace
} // namespace Game::Ladder
