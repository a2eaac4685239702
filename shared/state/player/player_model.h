#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/enumeration.h"
#include "platform/core/record.h"
#include "platform/core/text.h"
#include "shared/state/boosters/user_booster_model.h"
#include "shared/state/bot/bot_player_model.h"
#include "shared/state/tools/user_tool_model.h"
#include "shared/state/user/user_info_model.h"

namespace ZQ::Tessaro::Shared {

ENUMERATION(PlayerRoomState, Disconnected = 0, InRoom = 1, LeftRoom = 2, Ready = 3, NotReady = 4, Suspended = 5);

/// A user as one of the two players of a match.
struct PlayerModel : UserInfoModel {
    RECORD(PlayerModel, UserInfoModel);
    OUT_OF_LINE_CODEC;
    /// Only on a bot.
    FIELD(std::optional<BotPlayerModel>, BotPlayer);
    FIELD(Shared::PlayerRoomState, PlayerRoomState);
    FIELD(int, Score);
    FIELD(int, RemainingMove);
    FIELD(std::optional<PlayerBoosterModel>, SelectedBoosterModel);
    FIELD(std::optional<std::vector<PlayerToolModel>>, SelectedTools);

    /// Throws when the selected booster or tools are absent.
    std::string ToString() const;
};

} // namespace ZQ::Tessaro::Shared
