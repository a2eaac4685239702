#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "platform/core/enumeration.h"
#include "platform/core/json.h"
#include "platform/core/record.h"
#include "shared/state/boosters/booster_type.h"
#include "shared/state/boosters/rarity_type.h"
#include "shared/state/rewards/reward_type.h"
#include "shared/state/tools/tool_type.h"

namespace ZQ::Tessaro::Shared {

/// The ladder numbers its rewards differently from `RewardType`.
ENUMERATION(LadderRewardType, Coin = 10, Feature = 20, Studio = 30, Booster = 40, Tool = 50);

/// The start of a ladder reward, whose class fixes its kind.
template <LadderRewardType Kind>
struct LadderRewardOfKind {
    RECORD(LadderRewardOfKind);
    COMPUTED_FIELD(LadderRewardType, RewardType) { return Kind; }

    static constexpr std::string_view TypeFeature = "Ladder";
};

struct LadderCoinRewardModel : LadderRewardOfKind<LadderRewardType::Coin> {
    RECORD(LadderCoinRewardModel, LadderRewardOfKind);
    FIELD(int, Count);
};

struct LadderFeatureRewardModel : LadderRewardOfKind<LadderRewardType::Feature> {
    RECORD(LadderFeatureRewardModel, LadderRewardOfKind);
    FIELD(Shared::FeatureType, FeatureType);
};

struct LadderStudioRewardModel : LadderRewardOfKind<LadderRewardType::Studio> {
    RECORD(LadderStudioRewardModel, LadderRewardOfKind);
    FIELD(int, StudioId);
};

struct LadderBoosterRewardModel : LadderRewardOfKind<LadderRewardType::Booster> {
    RECORD(LadderBoosterRewardModel, LadderRewardOfKind);
    FIELD(bool, IsRandom);
    FIELD(RarityType, BoosterRarity);
    FIELD(Shared::BoosterType, BoosterType);
    FIELD(int, Count);
    FIELD(bool, IsNew);
};

struct LadderToolRewardModel : LadderRewardOfKind<LadderRewardType::Tool> {
    RECORD(LadderToolRewardModel, LadderRewardOfKind);
    FIELD(bool, IsRandom);
    FIELD(Shared::ToolType, ToolType);
    FIELD(int, Count);
};

/// A booster that a claim granted.
struct LadderBoosterRewardResultModel : LadderBoosterRewardModel {
    RECORD(LadderBoosterRewardResultModel, LadderBoosterRewardModel);
};

/// A tool that a claim granted.
struct LadderToolRewardResultModel : LadderToolRewardModel {
    RECORD(LadderToolRewardResultModel, LadderToolRewardModel);
    FIELD(bool, IsNew);
};

/// A ladder reward of any kind. Read it as a `std::optional`, which is empty for a kind that has no class.
using LadderRewardModel =
    std::variant<LadderCoinRewardModel, LadderFeatureRewardModel, LadderStudioRewardModel, LadderBoosterRewardModel,
                 LadderToolRewardModel, LadderBoosterRewardResultModel, LadderToolRewardResultModel>;

LadderRewardType RewardTypeOf(const LadderRewardModel& reward);

/// Picks a ladder reward's class by the number under "RewardType".
struct LadderRewardModelConverter {
    static void Read(const Platform::JsonReader& json, std::optional<LadderRewardModel>& reward);
    static void Write(Platform::JsonWriter& json, const std::optional<LadderRewardModel>& reward);
};

} // namespace ZQ::Tessaro::Shared

template <>
struct Platform::Codec<std::optional<ZQ::Tessaro::Shared::LadderRewardModel>>
    : ZQ::Tessaro::Shared::LadderRewardModelConverter {};
