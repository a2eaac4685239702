#pragma once

#include <string>
#include <vector>

#include "platform/core/record.h"
#include "platform/core/text.h"
#include "shared/state/piece/piece_index.h"
#include "shared/state/piece/special_piece_type.h"
#include "shared/state/simulation_namespace.h"

namespace ZQ::Tessaro::SharedSimulation {

/// What one special piece struck when it fired.
struct SpecialPieceDestroyInfo {
    RECORD(SpecialPieceDestroyInfo);
    FIELD(std::string, PlayerId);
    FIELD(int, OriginPieceId);
    FIELD(SpecialPieceType, DestroyedPieceType);
    /// The depth in a chain of effects: 0, or one more than that of the special piece that hit this one.
    FIELD(int, Order);
    FIELD(std::vector<int>, DestroyedSimplePieceIds);
    FIELD(std::vector<int>, TriggeredSpecialPieceIds);
    /// The ordinary pieces hit outside the main area, such as a propeller's target.
    FIELD(std::vector<int>, AdditionalDestroyedPieceIds);
};

/// What a combination of two special pieces struck.
struct SpecialPieceComboDestroyInfo {
    RECORD(SpecialPieceComboDestroyInfo);
    FIELD(std::string, PlayerId);
    FIELD(PieceIndex, ComboIndex);
    FIELD(std::vector<int>, OriginPieceIds);
    FIELD(std::vector<SpecialPieceType>, ComboPieceTypes);
    FIELD(std::vector<int>, DestroyedSimplePieceIds);
    FIELD(std::vector<int>, TriggeredSpecialPieceIds);
    /// Every piece hit outside the main area, special or not.
    FIELD(std::vector<int>, AdditionalDestroyedPieceIds);

    std::string ToString() const;
};

} // namespace ZQ::Tessaro::SharedSimulation
