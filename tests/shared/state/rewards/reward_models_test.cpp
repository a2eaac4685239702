/*
 * Checks reward classes that fix their own kind, the holder that knows the type name of its
 * reward, and the arithmetic on amounts.
 */
#include "shared/state/rewards/reward_models.h"

#include <gmock/gmock.h>

#include "shared/state/progressive_events/progressive_event_claim_reward_dto.h"
#include "shared/state/rewards/reward_holders.h"

namespace ZQ::Tessaro::Shared {
namespace {

static_assert(IHasReward<ProgressiveEventClaimRewardDto> && !IHasReward<UserRewardModel>);

TEST(RewardModels, TheClassFixesTheKind) {
    // The JSON claims kind 16, but a coin reward stays kind 1 while its other members are read.
    const auto coins = Platform::FromJson<CoinRewardModel>(R"({"rewardType":16,"isGrandPrize":true,"count":3})");
    EXPECT_EQ(Platform::ToJson(coins), R"({"RewardType":1,"IsGrandPrize":true,"Count":3})");
    // Taking the base keeps the kind and the prize flag and drops the count.
    EXPECT_EQ(Platform::ToJson(BaseOf(coins)), R"({"RewardType":1,"IsGrandPrize":true})");
    EXPECT_EQ(BaseOf(RewardBaseModel{RewardType::Trophy}).RewardType, RewardType::Trophy);
}

TEST(RewardModels, KnowTheirDottedNames) {
    const ProgressiveEventClaimRewardDto claim{.Reward = CoinRewardModel{.Count = 3}};
    EXPECT_EQ(claim.Reward.TypeName(), "ZQ.Tessaro.Shared.Rewards.CoinRewardModel");
}

TEST(RewardModels, AmountsGoBelowZeroAndWrap) {
    EXPECT_EQ((EconomyModel{100} - EconomyModel{150}).Gold, -50);
    EXPECT_EQ((EconomyModel{7} * EconomyModel{3} + EconomyModel{1}).Gold, 22);
    // The product is 2^32, which wraps to 0 in 32 bits instead of failing.
    EXPECT_EQ((EconomyModel{65536} * EconomyModel{65536}).Gold, 0);

    const UserProgressModel standing{{1, 1}};
    // Members are computed one by one: 10 - 15 + 1 gives -4 and 2 - 0 + 1 gives 3. The user's
    // progress can be added like a plain amount.
    EXPECT_EQ(Platform::ToJson(ProgressModel{10, 2} - ProgressModel{15, 0} + standing), R"({"Trophy":-4,"Rank":3})");
}

} // namespace
} // namespace ZQ::Tessaro::Shared
