/*
 * Records what caused a match, with one struct per kind of cause and a variant that holds exactly
 * one of them. Each struct computes its `Type` from its class instead of storing it, so kind and
 * data cannot disagree. `TypeOf` asks the held struct for it.
 */
#pragma once

#include <variant>
#include <vector>

#include "platform/core/enumeration.h"
#include "platform/core/record.h"
#include "shared/state/boosters/booster_type.h"
#include "shared/state/piece/piece_index.h"
#include "shared/state/piece/special_piece_type.h"
#include "shared/state/simulation_namespace.h"
#include "shared/state/tools/tool_type.h"

namespace ZQ::Tessaro::SharedSimulation {

// `Auto` has no struct in `MatchCreationInfo`, so `TypeOf` never returns it.
ENUMERATION(MatchCreationType, Swipe = 1, Tool = 2, Booster = 3, SpecialPieceCombo = 4, Auto = 5, Mechanic = 6);

ENUMERATION(MechanicType, Bullseye = 1);

/// A swap, or a cascade after one.
struct SimpleMatchCreationInfo {
    RECORD(SimpleMatchCreationInfo);
    // Cascades use this struct too, so `Swipe` alone does not prove that a player has just made a
    // move.
    COMPUTED_FIELD(MatchCreationType, Type) { return MatchCreationType::Swipe; }
    FIELD(std::vector<PieceIndex>, OriginPieceIndices);
    FIELD(std::vector<int>, OriginPieceIds);
};

/// A tool used on a piece.
struct ToolMatchCreationInfo {
    RECORD(ToolMatchCreationInfo);
    COMPUTED_FIELD(MatchCreationType, Type) { return MatchCreationType::Tool; }
    // Qualified because the field shares its name with the enumeration and hides it in this
    // struct.
    FIELD(Shared::ToolType, ToolType);
    FIELD(PieceIndex, OriginPieceIndex);
    FIELD(int, OriginPieceId);
};

/// A booster's effect.
struct BoosterMatchCreationInfo {
    RECORD(BoosterMatchCreationInfo);
    COMPUTED_FIELD(MatchCreationType, Type) { return MatchCreationType::Booster; }
    FIELD(Shared::BoosterType, BoosterType);
    FIELD(PieceIndex, OriginPieceIndex);
    FIELD(int, OriginPieceId);
};

/// Two special pieces swapped with each other.
struct SpecialPieceComboMatchCreationInfo {
    RECORD(SpecialPieceComboMatchCreationInfo);
    COMPUTED_FIELD(MatchCreationType, Type) { return MatchCreationType::SpecialPieceCombo; }
    // A list for the two swapped pieces, with their ids in a list as well, but one cell for the
    // whole combination.
    FIELD(std::vector<SpecialPieceType>, SpecialPieceTypes);
    FIELD(PieceIndex, OriginPieceIndex);
    FIELD(std::vector<int>, OriginPieceIds);
};

/// A game mode's own rule.
struct MechanicMatchCreationInfo {
    RECORD(MechanicMatchCreationInfo);
    COMPUTED_FIELD(MatchCreationType, Type) { return MatchCreationType::Mechanic; }
    // Says which rule applied, while `Type` says only that it was a mechanic.
    FIELD(SharedSimulation::MechanicType, MechanicType);
    FIELD(std::vector<PieceIndex>, OriginPieceIndices);
    FIELD(std::vector<int>, OriginPieceIds);
};

/// What set a match off.
using MatchCreationInfo = std::variant<SimpleMatchCreationInfo, ToolMatchCreationInfo, BoosterMatchCreationInfo,
                                       SpecialPieceComboMatchCreationInfo, MechanicMatchCreationInfo>;

// Every alternative must offer `Type()`, or this does not compile; a new cause therefore needs one
// too. A held `ToolMatchCreationInfo` gives `Tool`, which is 2. A default-made variant holds its
// first alternative and so gives `Swipe`.
inline MatchCreationType TypeOf(const MatchCreationInfo& info) {
    return std::visit([](const auto& held) { return held.Type(); }, info);
}

} // namespace ZQ::Tessaro::SharedSimulation
