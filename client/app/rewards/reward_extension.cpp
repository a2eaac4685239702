/*
 * Turns the JSON of a server reward into one of the typed reward models, and a model back into
 * JSON. GetReward picks the model by the member rewardType; boosters and win streaks pass through
 * readers of their own, the other kinds through the general Read. A win streak is read from the
 * outside in: the streak, its items, then the economy and progress parts of each item.
 */
#include "client/app/rewards/reward_extension.h"

namespace Game::RewardExtension {
namespace {

/// The number of an enumeration that the server left out.
constexpr int Unspecified = -1;

BoosterRewardModel ReadBooster(const JsonReader& json, bool forClaim) {
    auto booster = Read<BoosterRewardModel>(json);
    // The flag is set in both cases: for a claim a missing one becomes false, and otherwise even
    // one that was sent is dropped.
    booster.IsNew = forClaim ? std::optional(booster.IsNew.value_or(false)) : std::nullopt;
    return booster;
}

// A missing key leaves the value untouched, so whatever the caller put there beforehand serves as
// the default.
template <class T>
void ReadMember(const JsonReader& json, std::string_view key, T& value) {
    if (const auto member = json.FindMember(key)) ReadInto(*member, value);
}

// A member that is there but is no object, such as null, counts as absent.
std::optional<JsonReader> FindObject(const JsonReader& json, std::string_view key) {
    const auto member = json.FindMember(key);
    return member && member->IsObject() ? member : std::nullopt;
}

ExtraGameEndAwardItemModel ReadStreakItem(const JsonReader& json) {
    ExtraGameEndAwardItemModel item{.ResultType = PlayerGameResultType{Unspecified},
                                    .EconomyOperatorType = OperatorType{Unspecified},
                                    .ProgressOperatorType = OperatorType{Unspecified}};
    ReadMember(json, "resultType", item.ResultType);
    ReadMember(json, "economyOperatorType", item.EconomyOperatorType);
    ReadMember(json, "progressOperatorType", item.ProgressOperatorType);
    // The part is emplaced before gold is looked up, so an economy object without gold still gives
    // an Economy, with Gold at its default.
    if (const auto economy = FindObject(json, "economy")) ReadMember(*economy, "gold", item.Economy.emplace().Gold);
    if (const auto progress = FindObject(json, "progress"))
        ReadMember(*progress, "trophy", item.Progress.emplace().Trophy);
    return item;
}

WinStreakRewardModel ReadWinStreak(const JsonReader& json) {
    WinStreakRewardModel streak;
    ReadMember(json, "isGrandPrize", streak.IsGrandPrize);
    ReadMember(json, "duration", streak.Duration);
    // Missing or null items leave Items without a value, while an empty array gives an empty list.
    if (const auto items = json.FindMember("items"); items && !items->IsNull()) {
        streak.Items.emplace();
        for (std::size_t index = 0; index < items->Size(); ++index)
            streak.Items->push_back(ReadStreakItem(items->Element(index)));
    }
    return streak;
}

} // namespace

std::optional<RewardModel> GetReward(const AnyJson& reward, bool forClaim) {
    if (!reward.HasValue()) return std::nullopt;
    const JsonReader json = reward.Reader();
    // This comes before the kind is known, so even a reward of an unknown kind fails without the
    // member.
    if (!json.FindMember("isGrandPrize")) json.Fail("the member isGrandPrize is missing");

    switch (Read<RewardType>(json.Member("rewardType"))) {
        case RewardType::Coin: return Read<CoinRewardModel>(json);
        case RewardType::Feature: return Read<FeatureRewardModel>(json);
        case RewardType::Studio: return Read<StudioRewardModel>(json);
        case RewardType::Booster: return ReadBooster(json, forClaim);
        case RewardType::Tool: return Read<ToolRewardModel>(json);
        case RewardType::WinStreak: return ReadWinStreak(json);
        default: return std::nullopt;
    }
}

AnyJson ToAnyJson(const std::optional<RewardModel>& reward) {
    return reward ? std::visit([](const auto& model) { return AnyJson(model); }, *reward) : AnyJson();
}

} // namespace Game::RewardExtension
