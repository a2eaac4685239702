#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/enumeration.h"
#include "platform/core/guid.h"
#include "platform/core/record.h"
#include "shared/state/boosters/booster_type.h"
#include "shared/state/bot/bot_player_model.h"
#include "shared/state/culture/country_code.h"
#include "shared/state/game/game_mode.h"
#include "shared/state/game/game_type.h"
#include "shared/state/hub/base_dto.h"
#include "shared/state/player/player_model.h"

namespace ZQ::Tessaro::Shared {

/// Asks the hub for an opponent.
struct MatchMakingRequestDto {
    RECORD(MatchMakingRequestDto);
    FIELD(Shared::GameType, GameType);
    FIELD(BoosterType, Booster);
    FIELD(std::optional<std::vector<std::uint32_t>>, PerkIds);
    FIELD(bool, MatchWithBot);
    FIELD(Shared::BotType, BotType);
    FIELD(std::uint32_t, RequestedBotId);
    /// 0 leaves the seed to the server.
    FIELD(int, CustomSeed);
    FIELD(std::optional<bool>, IsBotStart);
    FIELD(Shared::GameMode, GameMode);
    /// The player's own, as the language chose it. The server knows no other; without it the player has no flag.
    FIELD(std::optional<Country::CountryCode>, CountryCode);
};

ENUMERATION(MatchMakingResultType, Waiting = 0, Matched = 1, Canceled = 2, CannotAdded = 3, Error = 4);

/// How the search stands. On success the inherited `RoomId` and `GameDefinition` are those of the match.
struct MatchMakingResponseDto : BaseDto {
    RECORD(MatchMakingResponseDto, BaseDto);
    FIELD(Shared::MatchMakingResultType, MatchMakingResultType);
    FIELD(std::optional<std::vector<PlayerModel>>, Players);
    FIELD(Platform::Guid, StarterUserId);
    FIELD(std::optional<std::string>, InnerMessage, "");
};

} // namespace ZQ::Tessaro::Shared
