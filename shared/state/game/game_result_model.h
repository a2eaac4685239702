#pragma once

#include <optional>
#include <vector>

#include "platform/core/guid.h"
#include "platform/core/record.h"
#include "shared/state/game/game_result_type.h"
#include "shared/state/player/player_score_model.h"
#include "shared/state/simulation_namespace.h"

namespace ZQ::Tessaro::SharedSimulation {

/// The simulation's verdict on a game.
struct GameResultModel {
    RECORD(GameResultModel);
    FIELD(GameResultType, ResultType);
    /// None after a draw or a server error.
    FIELD(std::optional<Platform::Guid>, WinnerId);
    /// None after a server error.
    FIELD(std::optional<std::vector<PlayerScoreModel>>, Scores);
};

} // namespace ZQ::Tessaro::SharedSimulation
