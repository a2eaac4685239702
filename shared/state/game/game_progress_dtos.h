#pragma once

#include "platform/core/record.h"
#include "shared/state/hub/base_dto.h"

namespace ZQ::Tessaro::Shared {

/// The server starts the game.
struct GameStartDto : BaseDto {
    RECORD(GameStartDto, BaseDto);
};

/// The server's account of a move; the client does not read it.
struct MoveResultDto : BaseDto {
    RECORD(MoveResultDto, BaseDto);
};

/// The server's account of a round; the client does not read it.
struct RoundResultDto : BaseDto {
    RECORD(RoundResultDto, BaseDto);
};

} // namespace ZQ::Tessaro::Shared
