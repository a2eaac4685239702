/*
 * Renders a snapshot as readable text and defines its out-of-line codec.
 */
#include "shared/state/snapshot/snapshot_model.h"

#include <fmt/format.h>

#include "platform/core/json.h"

namespace ZQ::Tessaro::Shared {

// An absent game definition prints as empty text. The board, the turn flags and the winner are
// left out, so different snapshots can print alike. Players are joined without a separator, so any
// line breaks between them must come from their own text.
std::string SnapshotModel::ToString() const {
    return fmt::format("GameDefinitionModel: {}\n"
                       "Players:\n"
                       "{}"
                       "Current player id: {}\n"
                       "Current round: {}\n"
                       "Remaining Time: {}\n"
                       "Remaining Delay: {}\n",
                       GameDefinitionModel ? GameDefinitionModel->ToString() : "", fmt::join(Players.value(), ""),
                       CurrentPlayerId, CurrentRound, Time, TimeDelay);
}

DEFINE_OUT_OF_LINE_CODEC(SnapshotModel);

} // namespace ZQ::Tessaro::Shared
