#include "shared/state/snapshot/snapshot_model.h"

#include <fmt/format.h>

namespace ZQ::Tessaro::Shared {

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

} // namespace ZQ::Tessaro::Shared
