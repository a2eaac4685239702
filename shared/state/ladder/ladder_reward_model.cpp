/*
 * Converts ladder rewards to and from JSON, choosing the class by the number under "RewardType".
 * Null and numbers without a class read as empty, and empty is written as null, so a reward of an
 * unknown kind is lost in a round trip.
 */
#include "shared/state/ladder/ladder_reward_model.h"

namespace ZQ::Tessaro::Shared {
namespace {

std::optional<LadderRewardModel> ReadByKind(const Platform::JsonReader& json) {
    using Platform::Read;
    // The cast accepts any number: 10 reads a coin reward, while 11 matches no case and ends at
    // the empty return. 40 and 50 give the plain classes, never the result ones.
    switch (LadderRewardType{Read<std::int32_t>(json.Member("RewardType"))}) {
        case LadderRewardType::Coin: return Read<LadderCoinRewardModel>(json);
        case LadderRewardType::Feature: return Read<LadderFeatureRewardModel>(json);
        case LadderRewardType::Studio: return Read<LadderStudioRewardModel>(json);
        case LadderRewardType::Booster: return Read<LadderBoosterRewardModel>(json);
        case LadderRewardType::Tool: return Read<LadderToolRewardModel>(json);
    }
    return std::nullopt;
}

} // namespace

LadderRewardType RewardTypeOf(const LadderRewardModel& reward) {
    return std::visit([](const auto& held) { return held.RewardType(); }, reward);
}

void LadderRewardModelConverter::Read(const Platform::JsonReader& json, std::optional<LadderRewardModel>& reward) {
    reward = json.IsNull() ? std::nullopt : ReadByKind(json);
}

void LadderRewardModelConverter::Write(Platform::JsonWriter& json, const std::optional<LadderRewardModel>& reward) {
    reward ? Platform::Write(json, *reward) : json.Null();
}

} // namespace ZQ::Tessaro::Shared
