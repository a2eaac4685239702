#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/guid.h"
#include "platform/core/record.h"
#include "shared/state/game/game_definition_model.h"
#include "shared/state/game/game_end_result_dto.h"
#include "shared/state/game/game_type.h"
#include "shared/state/game/room_state.h"
#include "shared/state/player/player_model.h"

namespace ZQ::Tessaro::Shared {

/// One game room. The client reports the room of a single-player game when it ends.
struct RoomDefinitionModel {
    RECORD(RoomDefinitionModel);
    OUT_OF_LINE_CODEC;
    FIELD(std::optional<std::string>, GameCode);
    FIELD(Platform::Guid, RoomId);
    FIELD(Shared::GameType, GameType);
    FIELD(std::optional<GameDefinitionModel>, GameDefinition);
    FIELD(std::optional<std::vector<PlayerModel>>, Players);
    FIELD(Platform::Guid, StarterUserId);
    /// None after a draw.
    FIELD(std::optional<Platform::Guid>, WinnerUserId);
    FIELD(RoomState, State);
    FIELD(std::optional<GameEndResultDto>, GameEndResult);
};

} // namespace ZQ::Tessaro::Shared
