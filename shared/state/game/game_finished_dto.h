#pragma once

#include <optional>
#include <vector>

#include "platform/core/guid.h"
#include "platform/core/record.h"
#include "shared/state/game/game_result_type.h"
#include "shared/state/hub/base_dto.h"
#include "shared/state/hub/game_message_tag.h"
#include "shared/state/player/player_model.h"

namespace ZQ::Tessaro::Shared {

/// The first notice of a game's end. The rewards follow in a `GameEndResultDto`.
struct GameFinishedDto : BaseDto {
    RECORD(GameFinishedDto, BaseDto);
    OUT_OF_LINE_CODEC;
    /// None after a draw.
    FIELD(std::optional<Platform::Guid>, WinnerUserId);
    FIELD(int, StarCount);
    FIELD(std::optional<std::vector<PlayerModel>>, Players);
    FIELD(Shared::GameResultType, GameResultType);
    /// True when the game ended because the server could not go on with it, which costs nobody anything. A server
    /// that does not say so leaves it out.
    FIELD(std::optional<bool>, IsServerFailure);

    GameFinishedDto() { MessageTag = GameMessageTag::GameEnd; }

private:
    void AfterRead() { MessageTag = GameMessageTag::GameEnd; }
};

} // namespace ZQ::Tessaro::Shared
