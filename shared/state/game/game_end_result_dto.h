#pragma once

#include <optional>
#include <vector>

#include "platform/core/guid.h"
#include "platform/core/record.h"
#include "shared/state/boosters/user_booster_model.h"
#include "shared/state/culture/country_code.h"
#include "shared/state/economy/economy_model.h"
#include "shared/state/game/game_result_type.h"
#include "shared/state/rewards/player_reward_model.h"
#include "shared/state/user/progress_model.h"
#include "shared/state/user/user_info_model.h"

namespace ZQ::Tessaro::Shared {

/// What a game brought one player.
struct GameEndPlayerModel {
    RECORD(GameEndPlayerModel);
    OUT_OF_LINE_CODEC;
    FIELD(Platform::Guid, UserId);
    FIELD(int, Avatar);
    FIELD(Country::CountryCode, CountryCode);
    FIELD(bool, IsWinner);
    FIELD(int, Score);
    FIELD(std::optional<PlayerRewardModel>, Rewards);
    FIELD(std::optional<EconomyModel>, ResultEconomy);
    FIELD(std::optional<UserProgressModel>, ResultProgress);
    FIELD(std::optional<UserInfoModel>, UpdatedUserInfo);
    FIELD(std::optional<UserBoosterModel>, SelectedBoosterModel);
};

/// The final result of a game, with its rewards.
struct GameEndResultDto {
    RECORD(GameEndResultDto);
    OUT_OF_LINE_CODEC;
    FIELD(std::optional<std::vector<GameEndPlayerModel>>, Players);
    FIELD(Shared::GameResultType, GameResultType);
    /// None after a draw.
    FIELD(std::optional<Platform::Guid>, WinnerId);

    /// The first player with this id, or null. Throws when `Players` is absent.
    const GameEndPlayerModel* GetPlayer(Platform::Guid userId) const;

    /// The first player with another id, or null. Throws when `Players` is absent.
    const GameEndPlayerModel* GetRival(Platform::Guid userId) const;
};

} // namespace ZQ::Tessaro::Shared
