/*
 * Gives each reward kind that has details a record of its own, and gathers them in one variant.
 * The kind is a template argument of the shared base, so it follows from the class and can't
 * disagree with it. `RewardBaseModel` comes first in the variant, so it is what a
 * default-constructed `RewardModel` holds, and it also stands for `None`, `Trophy` and `Custom`,
 * which have no class. `BaseOf` goes the other way, from any alternative back to the common part.
 */
#pragma once

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/record.h"
#include "shared/state/boosters/booster_type.h"
#include "shared/state/boosters/rarity_type.h"
#include "shared/state/economy/economy_model.h"
#include "shared/state/game/game_result_type.h"
#include "shared/state/rewards/operator_type.h"
#include "shared/state/rewards/reward_base_model.h"
#include "shared/state/rewards/reward_type.h"
#include "shared/state/tools/tool_type.h"
#include "shared/state/user/progress_model.h"

namespace ZQ::Tessaro::Shared {

/// The start of a reward whose class fixes its kind.
template <RewardType Kind>
struct RewardOfKind {
    RECORD(RewardOfKind);
    // Computed from the template argument rather than stored, so no caller can set it.
    COMPUTED_FIELD(Shared::RewardType, RewardType) { return Kind; }
    FIELD(bool, IsGrandPrize);

    // Taken from `RewardBaseModel` so that the text is written once and both stay equal.
    static constexpr std::string_view TypeFeature = RewardBaseModel::TypeFeature;
};

struct CoinRewardModel : RewardOfKind<RewardType::Coin> {
    RECORD(CoinRewardModel, RewardOfKind);
    FIELD(int, Count);
};

struct FeatureRewardModel : RewardOfKind<RewardType::Feature> {
    RECORD(FeatureRewardModel, RewardOfKind);
    // The listed features start at 1, so zero names none of them.
    FIELD(Shared::FeatureType, FeatureType);
};

struct StudioRewardModel : RewardOfKind<RewardType::Studio> {
    RECORD(StudioRewardModel, RewardOfKind);
    FIELD(int, StudioId);
};

struct BoosterRewardModel : RewardOfKind<RewardType::Booster> {
    RECORD(BoosterRewardModel, RewardOfKind);
    FIELD(bool, IsRandom);
    FIELD(RarityType, BoosterRarity);
    FIELD(Shared::BoosterType, BoosterType);
    FIELD(int, Count);
    // Has three states: absent is not the same as false, so test for a value first.
    FIELD(std::optional<bool>, IsNew);
};

struct ToolRewardModel : RewardOfKind<RewardType::Tool> {
    RECORD(ToolRewardModel, RewardOfKind);
    FIELD(bool, IsRandom);
    FIELD(Shared::ToolType, ToolType);
    FIELD(int, Count);
};

/// A bonus on what a game pays, if it ends with `ResultType`.
struct ExtraGameEndAwardItemModel {
    RECORD(ExtraGameEndAwardItemModel);
    FIELD(PlayerGameResultType, ResultType);
    // Each operator goes with the amount of its own sort: this one with `Economy`, the next with
    // `Progress`. The two may differ within one item.
    FIELD(OperatorType, EconomyOperatorType);
    FIELD(OperatorType, ProgressOperatorType);
    FIELD(std::optional<EconomyModel>, Economy);
    FIELD(std::optional<ProgressModel>, Progress);
};

struct WinStreakRewardModel : RewardOfKind<RewardType::WinStreak> {
    RECORD(WinStreakRewardModel, RewardOfKind);
    FIELD(int, Duration);
    // Each item names its own `ResultType`, so one reward can hold different bonuses for different
    // results. An absent list is distinct from an empty one.
    FIELD(std::optional<std::vector<ExtraGameEndAwardItemModel>>, Items);
    FIELD(int, Order);
};

struct ExtraGameEndAwardRewardModel : RewardOfKind<RewardType::ExtraGameAward> {
    RECORD(ExtraGameEndAwardRewardModel, RewardOfKind);
    FIELD(std::optional<std::vector<ExtraGameEndAwardItemModel>>, Items);
    FIELD(int, Order);
};

/// A reward of any kind. One whose kind has no class is a `RewardBaseModel`.
using RewardModel =
    std::variant<RewardBaseModel, CoinRewardModel, FeatureRewardModel, StudioRewardModel, BoosterRewardModel,
                 ToolRewardModel, WinStreakRewardModel, ExtraGameEndAwardRewardModel>;

/// The kind of the reward, and whether it is a grand prize.
RewardBaseModel BaseOf(const RewardModel& reward);

} // namespace ZQ::Tessaro::Shared
