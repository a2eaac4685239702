/*
 * Reads untyped rewards into typed models, choosing the model by the member rewardType and, for
 * boosters and tools, by whether the reward is being claimed. AppendRewards writes the models back
 * as AnyJson. FirstReward later reads such an entry again through GetReward, so a written model
 * must still carry its rewardType.
 */
#include "client/ladder/definition/ladder_reward_extension.h"

namespace Game::Ladder {
namespace {

LadderBoosterRewardModel ReadPromisedBooster(const JsonReader& json) {
    auto booster = Read<LadderBoosterRewardModel>(json);
    // A definition only promises the booster, so whatever the json says about IsNew is
    // overwritten.
    booster.IsNew = false;
    return booster;
}

} // namespace

std::optional<LadderRewardModel> LadderRewardExtension::GetReward(const AnyJson& reward, bool forClaim) {
    if (!reward.HasValue()) return std::nullopt;
    const JsonReader json = reward.Reader();
    const auto kind = json.FindMember("rewardType");
    if (!kind) return std::nullopt;

    switch (Read<LadderRewardType>(*kind)) {
        case LadderRewardType::Coin: return Read<LadderCoinRewardModel>(json);
        case LadderRewardType::Feature: return Read<LadderFeatureRewardModel>(json);
        case LadderRewardType::Studio: return Read<LadderStudioRewardModel>(json);
        case LadderRewardType::Booster:
            if (forClaim) return Read<LadderBoosterRewardResultModel>(json);
            return ReadPromisedBooster(json);
        case LadderRewardType::Tool:
            if (forClaim) return Read<LadderToolRewardResultModel>(json);
            return Read<LadderToolRewardModel>(json);
    }
    return std::nullopt;
}

void LadderRewardExtension::AppendRewards(std::vector<AnyJson>& models,
                                          const std::optional<std::vector<AnyJson>>& rewards, bool forClaim) {
    if (!rewards) return;
    for (const AnyJson& reward : *rewards) {
        const auto model = GetReward(reward, forClaim);
        // A coin, a reward without a rewardType and a tool become a coin, an empty entry and a
        // tool, so positions still match the received list.
        models.push_back(model ? std::visit([](const auto& held) { return AnyJson(held); }, *model) : AnyJson());
    }
}

std::optional<LadderRewardModel> FirstReward(const LadderCheckpointDefinitionModel& checkpoint) {
    if (!checkpoint.Rewards || checkpoint.Rewards->empty()) return std::nullopt;
    return LadderRewardExtension::GetReward(checkpoint.Rewards->front(), false);
}

} // namespace Game::Ladder
