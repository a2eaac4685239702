/*
 * Checks how a reward is read from JSON: the number in rewardType selects the model, a kind that
 * is not read gives an empty result, and a malformed reward throws. Each test builds its JSON
 * through a small helper or writes it out, then looks at the model that comes back.
 */
#include "client/app/rewards/reward_extension.h"

#include <gmock/gmock.h>

namespace Game::RewardExtension {
namespace {

// Extra members are put before the fixed ones, so they must end with a comma: "count":7, gives
// {"count":7, "rewardType":1,"isGrandPrize":true}.
std::optional<RewardModel> RewardOf(int type, std::string_view members = "", bool forClaim = false) {
    const auto json = fmt::format(R"({{{} "rewardType":{},"isGrandPrize":true}})", members, type);
    return GetReward(FromJson<AnyJson>(json), forClaim);
}

TEST(GetReward, ReadsEachKindAndGivesItBackFromARecord) {
    EXPECT_EQ(std::get<CoinRewardModel>(RewardOf(1, R"("count":7,)").value()).Count, 7);
    EXPECT_EQ(std::get<ToolRewardModel>(RewardOf(32, R"("toolType":1,)").value()).ToolType, ToolType::Hammer);
    for (const int type : {1, 4, 8, 16, 32, 64}) {
        // A round trip: the model is written to JSON and read again, so both the kind and the
        // grand prize mark must survive writing.
        const RewardBaseModel base = BaseOf(GetReward(ToAnyJson(RewardOf(type)), false).value());
        EXPECT_EQ(ToNumber(base.RewardType), type);
        EXPECT_TRUE(base.IsGrandPrize);
    }
    // Numbers without a reward model give an empty result and do not throw, unlike the malformed
    // input below.
    for (const int type : {2, 128, 256, 999}) EXPECT_FALSE(RewardOf(type));
}

TEST(GetReward, OnlyAClaimedBoosterSaysWhetherItIsNew) {
    const auto isNew = [](const char* members, bool forClaim) {
        return std::get<BoosterRewardModel>(RewardOf(16, members, forClaim).value()).IsNew;
    };
    // Outside a claim the mark stays unset even though the JSON says true. In a claim, a missing
    // mark counts as false.
    EXPECT_EQ(isNew(R"("isNew":true,)", false), std::nullopt);
    EXPECT_EQ(isNew(R"("isNew":true,)", true), true);
    EXPECT_EQ(isNew("", true), false);
}

TEST(GetReward, MarksWhatAStreakItemLeavesOut) {
    const auto streak = std::get<WinStreakRewardModel>(
        RewardOf(64, R"("duration":20,"items":[{"economyOperatorType":1,"economy":{"gold":5},"progress":3}],)")
            .value());
    const auto item = streak.Items.value().at(0);
    EXPECT_EQ(streak.Duration, 20);
    // The item has no result type, which is marked with -1. Progress also tests false, although
    // the JSON carries a 3.
    EXPECT_EQ(ToNumber(item.ResultType), -1);
    EXPECT_EQ(item.EconomyOperatorType, OperatorType::Sum);
    EXPECT_EQ(item.Economy.value().Gold, 5);
    EXPECT_FALSE(item.Progress);
}

TEST(GetReward, RefusesAMalformedReward) {
    for (const char* json : {R"({"rewardType":1})", R"({"isGrandPrize":true})", "[]"})
        EXPECT_THROW(GetReward(FromJson<AnyJson>(json), false), JsonError) << json;
}

} // namespace
} // namespace Game::RewardExtension
