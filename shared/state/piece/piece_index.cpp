#include "shared/state/piece/piece_index.h"

#include <fmt/format.h>

namespace ZQ::Tessaro::Shared {

std::string PieceIndex::ToString() const {
    return fmt::format("{}-{}", X, Y);
}

} // namespace ZQ::Tessaro::Shared
