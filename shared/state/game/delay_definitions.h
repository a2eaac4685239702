#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/core/record.h"
#include "shared/state/boosters/booster_type.h"
#include "shared/state/piece/special_piece_type.h"
#include "shared/state/tools/tool_type.h"

namespace ZQ::Tessaro::Shared {

/// The pauses, in seconds, in which the clients animate a match. They decide when turns start and end, so every side
/// must use the server's values.
struct DelayDefinitions {
    /// Keyed by an enumeration's number.
    using DelayTable = std::map<int, float>;

    RECORD(DelayDefinitions);
    OUT_OF_LINE_CODEC;
    FIELD(float, GameStartDelay);
    FIELD(float, SwitchDelay);
    FIELD(float, MatchDelay);
    FIELD(float, TurnChangeDelay);
    FIELD(float, RoundChangeDelay);
    /// Per row of the longest fall.
    FIELD(float, PieceFallDelayPerIndex);
    /// Per step in a chain of special-piece effects.
    FIELD(float, VfxDelayPerOrder);
    FIELD(float, GameFinishDelay);
    FIELD(float, ShuffleDelay);

    // The tables below replace these six, which remain only because they are on the wire.
    FIELD(float, PropellerDelay);
    FIELD(float, BombDelay);
    FIELD(float, RocketDelay);
    FIELD(float, LightningDelay);
    FIELD(float, PaintballDelay);
    FIELD(float, HammerDelay);

    FIELD(std::optional<DelayTable>, SpecialPieceDelays);
    FIELD(std::optional<DelayTable>, BoosterDelays);
    FIELD(std::optional<DelayTable>, ToolDelays);

    // A kind without an entry has no delay. Every lookup throws when its table is absent.
    float GetDelayForSpecialPieceType(SpecialPieceType specialPieceType) const;
    float GetDelayForBooster(BoosterType boosterType) const;
    float GetDelayForTools(ToolType toolType) const;

    /// The longest delay among the kinds, at least 0. Here a kind without an entry throws `std::out_of_range`.
    float GetDelayForSpecialPieceCombo(const std::vector<SpecialPieceType>& comboTypes) const;
};

} // namespace ZQ::Tessaro::Shared
