/*
 * Hashes a piece, shortens it to its colour's initial for display, and defines its codec.
 */
#include "shared/state/piece/piece_info_model.h"

#include <fmt/format.h>

#include "platform/core/json.h"
#include "shared/state/wrapping.h"

namespace ZQ::Tessaro::Shared {

// Covers the same five fields as `operator==`, so equal pieces hash alike. Each result feeds the
// next mix.
int PieceInfoModel::GetHashCode() const {
    int hash = Wrapping::MixHash(Id, PieceIndex.GetHashCode());
    hash = Wrapping::MixHash(hash, Platform::ToNumber(Color));
    hash = Wrapping::MixHash(hash, Platform::ToNumber(Type));
    return Wrapping::MixHash(hash, IsSpecialGift ? 1 : 0);
}

std::string PieceInfoModel::ToString() const {
    return fmt::format("[{}]", Platform::ToString(Color).front());
}

DEFINE_OUT_OF_LINE_CODEC(PieceInfoModel);

} // namespace ZQ::Tessaro::Shared
