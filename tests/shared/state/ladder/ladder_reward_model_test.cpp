/*
 * Reads a mixed list of ladder rewards, where a number in each object decides which class it
 * becomes, and writes it back.
 */
#include "shared/state/ladder/ladder_reward_model.h"

#include <gmock/gmock.h>

namespace ZQ::Tessaro::Shared {
namespace {

using Platform::FromJson;
using Platform::ToJson;
using Rewards = std::vector<std::optional<LadderRewardModel>>;

TEST(LadderRewardModel, IsReadAsTheClassOfItsKind) {
    // The kind is found in either spelling and at any position: in the fourth object it follows
    // the count. Kind 60 has no class here and becomes an empty entry, just like null.
    const auto rewards = FromJson<Rewards>(R"([
        {"RewardType":10,"Count":500}, {"rewardType":20,"featureType":4}, {"rewardType":30,"studioId":2},
        {"count":3,"rewardType":40}, {"rewardType":50,"toolType":1}, {"rewardType":60}, null])");

    // Members the input left out are written with their defaults.
    EXPECT_EQ(ToJson(rewards),
              R"([{"RewardType":10,"Count":500},{"RewardType":20,"FeatureType":4},{"RewardType":30,"StudioId":2},)"
              R"({"RewardType":40,"IsRandom":false,"BoosterRarity":0,"BoosterType":0,"Count":3,"IsNew":false},)"
              R"({"RewardType":50,"IsRandom":false,"ToolType":1,"Count":0},null,null])");
}

TEST(LadderRewardModel, NeedsAWholeNumberForItsKind) {
    // A missing, textual or fractional kind is an error, unlike an unknown whole number, which is
    // let through as empty.
    for (const auto* json : {R"([{"Count":3}])", R"([{"RewardType":"Coin"}])", R"([{"RewardType":10.5}])"}) {
        EXPECT_THAT([&] { FromJson<Rewards>(json); },
                    testing::ThrowsMessage<Platform::JsonError>(testing::HasSubstr("RewardType")))
            << json;
    }
}

TEST(LadderRewardModel, AClaimResultKeepsTheKindOfItsBase) {
    EXPECT_EQ(RewardTypeOf(LadderToolRewardResultModel{.IsNew = true}), LadderRewardType::Tool);
    // A default result writes the same JSON as its base, kind included.
    EXPECT_EQ(ToJson(LadderBoosterRewardResultModel{}), ToJson(LadderBoosterRewardModel{}));
}

} // namespace
} // namespace ZQ::Tessaro::Shared
