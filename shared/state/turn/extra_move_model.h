#pragma once

#include "platform/core/record.h"
#include "shared/state/piece/piece_index.h"

namespace ZQ::Tessaro::Shared {

/// The match that earned an extra move.
struct ExtraMoveModel {
    RECORD(ExtraMoveModel);
    FIELD(int, ExtraMoveMatchId);
    FIELD(PieceIndex, OriginatedPieceIndex);
};

} // namespace ZQ::Tessaro::Shared
