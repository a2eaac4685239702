#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/guid.h"
#include "platform/core/record.h"
#include "shared/state/boosters/user_booster_model.h"
#include "shared/state/culture/country_code.h"
#include "shared/state/economy/economy_model.h"
#include "shared/state/game/room_state.h"
#include "shared/state/ladder/user_ladder_model.h"
#include "shared/state/progressive_events/user_progressive_event_model.h"
#include "shared/state/rewards/player_reward_model.h"
#include "shared/state/rewards/user_reward_model.h"
#include "shared/state/tools/user_tool_model.h"
#include "shared/state/user/progress_model.h"

namespace ZQ::Tessaro::Shared {

/// The user's last game.
struct UserGameLogModel {
    RECORD(UserGameLogModel);
    OUT_OF_LINE_CODEC;
    FIELD(Platform::Guid, RoomId);
    FIELD(Shared::RoomState, RoomState);
    FIELD(std::optional<PlayerRewardModel>, Rewards);
};

/// A user's profile with all holdings, as the server keeps it. Its copies and its destruction are compiled once, in
/// its file, for the many files that hold one; so it is filled field by field, never from a braced list.
struct UserInfoModel {
    UserInfoModel();
    UserInfoModel(const UserInfoModel& other);
    UserInfoModel(UserInfoModel&& other) noexcept;
    UserInfoModel& operator=(const UserInfoModel& other);
    UserInfoModel& operator=(UserInfoModel&& other) noexcept;
    ~UserInfoModel();

    RECORD(UserInfoModel);
    OUT_OF_LINE_CODEC;
    FIELD(Platform::Guid, UserId);
    FIELD(std::optional<std::string>, Name);
    FIELD(int, Avatar);
    /// The address of a profile picture.
    FIELD(std::optional<std::string>, Picture);
    FIELD(int, CurrentStudio);
    FIELD(std::optional<std::string>, DeviceUniqueId);
    FIELD(std::optional<std::string>, ClientBuildNumber);
    FIELD(std::optional<EconomyModel>, Economy);
    FIELD(std::optional<UserProgressModel>, Progress);
    FIELD(std::optional<std::vector<UserBoosterModel>>, Boosters);
    FIELD(std::optional<std::vector<UserToolModel>>, Tools);
    FIELD(Country::CountryCode, CountryCode, Country::CountryCode::Turkey);
    FIELD(std::optional<UserLadderModel>, UserLadder);
    FIELD(std::optional<UserGameLogModel>, LastGameLog);
    FIELD(std::optional<std::vector<UserProgressiveEventModel>>, ProgressiveEvents);
    FIELD(std::optional<std::vector<UserRewardModel>>, ActiveRewards);
};

} // namespace ZQ::Tessaro::Shared
