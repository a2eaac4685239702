/*
 * Describes the effects of boosters as a variant with one record for each kind of effect. Each
 * record computes its own `Type`, so the type cannot disagree with the data held, and `TypeOf`
 * reads it without knowing the kind.
 */
#pragma once

#include <variant>
#include <vector>

#include "platform/core/record.h"
#include "shared/state/boosters/booster_type.h"
#include "shared/state/piece/piece_color.h"

namespace ZQ::Tessaro::Shared {

struct PieceDestroyBoosterAffectModel {
    RECORD(PieceDestroyBoosterAffectModel);
    // Destroyed pieces reported through this record carry no booster type.
    COMPUTED_FIELD(BoosterType, Type) { return BoosterType::None; }
    FIELD(std::vector<int>, DestroyedPieceIds);
};

struct SkyRocketAffectModel {
    RECORD(SkyRocketAffectModel);
    // The type is `Thunder`, although the struct is called a sky rocket.
    COMPUTED_FIELD(BoosterType, Type) { return BoosterType::Thunder; }
    FIELD(std::vector<int>, DestroyedPieceIds);
};

struct PaintbrushAffectModel {
    RECORD(PaintbrushAffectModel);
    COMPUTED_FIELD(BoosterType, Type) { return BoosterType::PaintBrush; }
    FIELD(std::vector<int>, DestroyedPieceIds);
    /// The pieces that now have `ChangedColor`.
    FIELD(std::vector<int>, AffectedPieceIds);
    FIELD(PieceColor, ChangedColor);
};

struct SalvoAffectModel {
    RECORD(SalvoAffectModel);
    COMPUTED_FIELD(BoosterType, Type) { return BoosterType::Salvo; }
};

/// What a booster did to the board.
using BoosterAffectModel =
    std::variant<PieceDestroyBoosterAffectModel, SkyRocketAffectModel, PaintbrushAffectModel, SalvoAffectModel>;

// A new alternative in the variant must offer a `Type()` that returns `BoosterType`, or this visit
// does not compile.
inline BoosterType TypeOf(const BoosterAffectModel& affect) {
    return std::visit([](const auto& held) { return held.Type(); }, affect);
}

} // namespace ZQ::Tessaro::Shared
