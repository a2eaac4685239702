#pragma once

#include <optional>
#include <string>

#include "shared/state/board/board_state_model.h"
#include "shared/state/context/server_context.h"

namespace ZQ::Tessaro::SharedSimulation {

/// A sentence about the first piece of a full `board` that the local board lacks or has otherwise.
std::optional<std::string> FindBoardDifference(ServerContext& context, const BoardStateModel& board);

} // namespace ZQ::Tessaro::SharedSimulation
