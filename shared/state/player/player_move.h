/*
 * Describes a move as one of three unrelated structs held in a variant. Each struct computes its
 * move type instead of storing it, so the tag cannot disagree with the struct that is held.
 */
#pragma once

#include <variant>

#include "platform/core/enumeration.h"
#include "platform/core/record.h"
#include "shared/state/boosters/booster_type.h"
#include "shared/state/piece/piece_index.h"
#include "shared/state/simulation_namespace.h"
#include "shared/state/tools/tool_type.h"

namespace ZQ::Tessaro::SharedSimulation {

// `None` belongs to no alternative of `PlayerMoveBase`, so `MoveTypeOf` does not return it.
ENUMERATION(PlayerMoveType, None = 0, Switch = 1, Tool = 2, Booster = 3);

struct PlayerSwitchMove {
    RECORD(PlayerSwitchMove);
    COMPUTED_FIELD(PlayerMoveType, MoveType) { return PlayerMoveType::Switch; }
    FIELD(PieceIndex, SourceIndex);
    FIELD(PieceIndex, DestinationIndex);
};

struct PlayerToolMove {
    RECORD(PlayerToolMove);
    COMPUTED_FIELD(PlayerMoveType, MoveType) { return PlayerMoveType::Tool; }
    FIELD(Shared::ToolType, ToolType);
    FIELD(PieceIndex, UseIndex);
};

struct PlayerBoosterMove {
    RECORD(PlayerBoosterMove);
    COMPUTED_FIELD(PlayerMoveType, MoveType) { return PlayerMoveType::Booster; }
    FIELD(Shared::BoosterType, BoosterType);
    FIELD(PieceIndex, UseIndex);
};

/// One thing that a player did in a turn.
using PlayerMoveBase = std::variant<PlayerSwitchMove, PlayerToolMove, PlayerBoosterMove>;

// The lambda is compiled for each alternative, so a struct added to the variant must also have a
// `MoveType()` that returns `PlayerMoveType`.
inline PlayerMoveType MoveTypeOf(const PlayerMoveBase& move) {
    return std::visit([](const auto& held) { return held.MoveType(); }, move);
}

} // namespace ZQ::Tessaro::SharedSimulation
