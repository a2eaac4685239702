#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/any_json.h"
#include "platform/core/enumeration.h"
#include "platform/core/record.h"

namespace ZQ::Tessaro::Shared {

ENUMERATION(ProgressiveEventType, Default = 0, WinStreak = 10001, Wheels = 10002, Collectible = 10003,
            WinStreakIterative = 10004);

/// The codes by which events are known.
namespace ProgressiveEventCode {
inline constexpr std::string_view OnFire = "OnFire";
inline constexpr std::string_view WinnersWheel = "WinnersWheel";
inline constexpr std::string_view EmilysGift = "EmilysGift";
inline constexpr std::string_view FruitBasket = "FruitBasket";
inline constexpr std::string_view RiskyExperiment = "RiskyExperiment";
inline constexpr std::string_view MushroomHunt = "MushroomHunt";
} // namespace ProgressiveEventCode

/// One step of an event, done when the user's count reaches `TargetCount`.
struct ProgressiveEventCycleItemModel {
    RECORD(ProgressiveEventCycleItemModel);
    FIELD(std::uint32_t, Order);
    FIELD(std::uint32_t, TargetCount);
    /// Rewards, kept as they came.
    FIELD(std::optional<std::vector<Platform::AnyJson>>, Rewards);
    FIELD(bool, IsRandomReward);
};

/// An event as the server defines it.
struct ProgressiveEventModel {
    RECORD(ProgressiveEventModel);
    FIELD(std::optional<std::string>, EventCode);
    FIELD(ProgressiveEventType, Type);
    FIELD(std::optional<std::vector<ProgressiveEventCycleItemModel>>, Cycle);
    FIELD(bool, CanReset);
};

} // namespace ZQ::Tessaro::Shared
