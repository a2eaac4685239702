/*
 * Describes a bot as plain data: who it is, its trophy bounds, its booster and tools, and its type
 * and game mode.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/guid.h"
#include "platform/core/record.h"
#include "shared/state/boosters/rarity_type.h"
#include "shared/state/boosters/user_booster_model.h"
#include "shared/state/bot/bot_player_model.h"
#include "shared/state/game/game_mode.h"
#include "shared/state/tools/user_tool_model.h"

namespace ZQ::Tessaro::Shared {

/// A bot as the server defines it.
struct BotDefinitionModel {
    RECORD(BotDefinitionModel);
    FIELD(Platform::Guid, Id);
    FIELD(int, BotCode);
    FIELD(std::optional<std::string>, Name);
    FIELD(std::optional<std::string>, PictureUrl);
    FIELD(int, TrophyMin);
    FIELD(int, TrophyMax);
    // May be absent, so check it before use.
    FIELD(std::optional<UserBoosterModel>, Booster);
    FIELD(std::optional<std::vector<UserToolModel>>, SelectedTools);
    // Qualified because the field's own name hides the type within the struct. `BoosterRarityType`
    // below differs from its type and needs no prefix.
    FIELD(Shared::BotType, BotType);
    FIELD(Shared::GameMode, GameMode);
    FIELD(bool, IsRandomBooster);
    FIELD(RarityType, BoosterRarityType);
};

} // namespace ZQ::Tessaro::Shared
