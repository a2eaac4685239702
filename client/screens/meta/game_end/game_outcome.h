#pragma once

#include <optional>
#include <string_view>

#include "client/match/activity/i_daily_user_activity_follow_service.h"
#include "shared/state/game/game_end_result_dto.h"

namespace Game::Screens {

/// The `SourceId`s of the lines of a reward.
namespace RewardSources {
inline constexpr std::string_view Default = "Default";
inline constexpr std::string_view Facebook = "Facebook";
inline constexpr std::string_view OnFire = "OnFire";
} // namespace RewardSources

/// Trophies and gold.
struct Earnings {
    /// What the line leaves out counts as 0.
    static Earnings Of(const PlayerRewardItemModel& item);

    Earnings operator+(Earnings other) const;

    int Trophies = 0;
    int Gold = 0;
};

/// A game's result, from the side of one of its players.
struct GameOutcome {
    /// Throws unless the result has that player and a rival.
    GameOutcome(const GameEndResultDto& result, Guid userId);

    /// True in a draw too.
    bool IsWin() const { return EndType != Gameplay::GameEndType::Lost; }
    bool IsDraw() const { return EndType == Gameplay::GameEndType::Draw; }
    /// The player's first line from that source.
    std::optional<PlayerRewardItemModel> RewardFrom(std::string_view source) const;

    GameEndPlayerModel Player;
    GameEndPlayerModel Rival;
    Gameplay::GameEndType EndType{};
};

} // namespace Game::Screens
