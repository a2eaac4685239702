#pragma once

#include <optional>
#include <vector>

#include "platform/core/record.h"
#include "shared/state/boosters/user_booster_model.h"
#include "shared/state/economy/economy_model.h"
#include "shared/state/game/delay_definitions.h"
#include "shared/state/settings/data_version_model.h"
#include "shared/state/tools/user_tool_model.h"
#include "shared/state/user/progress_model.h"

namespace ZQ::Tessaro::Shared {

/// An amount for each outcome of a game.
struct GameEndStatusValueModel {
    RECORD(GameEndStatusValueModel);
    FIELD(int, Win);
    FIELD(int, Lose);
    FIELD(int, Draw);
};

/// What a game pays.
struct GameEndAwardModel {
    RECORD(GameEndAwardModel);
    FIELD(std::optional<GameEndStatusValueModel>, Trophy, std::in_place);
    FIELD(int, Gem);
    FIELD(std::optional<GameEndStatusValueModel>, Gold, std::in_place);
};

/// Whether, and after how long, matchmaking falls back on a bot.
struct BotSettingModel {
    RECORD(BotSettingModel);
    FIELD(bool, Enabled);
    FIELD(int, MatchDelay);
};

/// The settings of a game server.
struct GameSettingsDto {
    RECORD(GameSettingsDto);
    FIELD(bool, Maintenance);
    FIELD(std::optional<std::vector<UserBoosterModel>>, InitialBoosters);
    FIELD(std::optional<std::vector<UserToolModel>>, InitialTools);
    FIELD(std::optional<EconomyModel>, InitialEconomy);
    FIELD(std::optional<GameEndAwardModel>, GameEndAwards);
    FIELD(std::optional<BotSettingModel>, Bot);
    FIELD(std::optional<DataVersionModel>, Versions);
    FIELD(std::optional<Shared::DelayDefinitions>, DelayDefinitions);
    FIELD(std::optional<UserProgressModel>, InitialProgress);
};

} // namespace ZQ::Tessaro::Shared
