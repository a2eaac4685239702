/*
 * Writes a cell as text, column first, and defines its codec.
 */
#include "shared/state/piece/piece_index.h"

#include <fmt/format.h>

#include "platform/core/json.h"

namespace ZQ::Tessaro::Shared {

std::string PieceIndex::ToString() const {
    return fmt::format("{}-{}", X, Y);
}

DEFINE_OUT_OF_LINE_CODEC(PieceIndex);

} // namespace ZQ::Tessaro::Shared
