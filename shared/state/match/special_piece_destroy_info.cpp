/*
 * Renders a special piece combination as labelled lines of text.
 */
#include "shared/state/match/special_piece_destroy_info.h"

#include <fmt/format.h>

namespace ZQ::Tessaro::SharedSimulation {

std::string SpecialPieceComboDestroyInfo::ToString() const {
    // Ids are joined with commas, so 4 and 7 print as "4, 7", and an empty list leaves only its
    // label. The text ends with a line break, and `ComboPieceTypes` is not part of it.
    return fmt::format("Special piece combo destroyed on: {} -- by player: {}\n"
                       "Origin piece ids: {}\n"
                       "Destroyed simple piece ids: {}\n"
                       "Triggered special piece ids: {}\n"
                       "Additional destroyed piece ids: {}\n",
                       ComboIndex, PlayerId, fmt::join(OriginPieceIds, ", "), fmt::join(DestroyedSimplePieceIds, ", "),
                       fmt::join(TriggeredSpecialPieceIds, ", "), fmt::join(AdditionalDestroyedPieceIds, ", "));
}

} // namespace ZQ::Tessaro::SharedSimulation
