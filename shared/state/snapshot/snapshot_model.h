#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/guid.h"
#include "platform/core/record.h"
#include "platform/core/text.h"
#include "shared/state/board/board_state_model.h"
#include "shared/state/game/game_definition_model.h"
#include "shared/state/player/player_model.h"

namespace ZQ::Tessaro::Shared {

/// The authority's whole picture of a running match, from which a follower can rebuild its own.
struct SnapshotModel {
    RECORD(SnapshotModel);
    OUT_OF_LINE_CODEC;
    FIELD(std::optional<Shared::GameDefinitionModel>, GameDefinitionModel);
    FIELD(std::optional<std::vector<PlayerModel>>, Players);
    FIELD(std::optional<BoardStateModel>, BoardState);
    FIELD(Platform::Guid, CurrentPlayerId);
    FIELD(int, CurrentRound);
    FIELD(int, TurnCount);
    FIELD(bool, IsTurnStarted);
    FIELD(bool, IsTurnFinished);
    /// The seconds left of the turn.
    FIELD(float, Time);
    /// The seconds for which the turn timer is still held.
    FIELD(float, TimeDelay);
    /// The counted random draws taken so far.
    FIELD(int, RndNextCount);
    FIELD(bool, IsGameFinished);
    FIELD(std::optional<Platform::Guid>, WinnerId);
    /// The snapshot answers a request, and replaces the follower's state.
    FIELD(bool, IsManualSnapshot);

    /// Throws when `Players`, or a player's selected booster or tools, are absent.
    std::string ToString() const;
};

} // namespace ZQ::Tessaro::Shared
