/*
 * Grades the bots and holds the record that ties a player to a bot's identifier.
 */
#pragma once

#include "platform/core/enumeration.h"
#include "platform/core/guid.h"
#include "platform/core/record.h"
#include "shared/state/game/game_mode.h"

namespace ZQ::Tessaro::Shared {

ENUMERATION(BotType, Easy = 0, Medium = 1, Hard = 2, Insane = 3, Custom = 4);

/// Marks a player as a bot.
struct BotPlayerModel {
    RECORD(BotPlayerModel);
    OUT_OF_LINE_CODEC;
    FIELD(Platform::Guid, BotId);
    // Starts as true, so a newly made model already marks a bot.
    FIELD(bool, IsBot, true);
    FIELD(Shared::BotType, BotType);
    FIELD(Shared::GameMode, GameMode);
};

} // namespace ZQ::Tessaro::Shared
