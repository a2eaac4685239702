#pragma once

#include "shared/state/player/player_score_model.h"

namespace Game::Gameplay {

/// "TotalScoreUpdate": a player's new total, ahead of the points that fly to the scoreboard.
struct TotalScoreUpdatedEvent {
    ZQ::Tessaro::SharedSimulation::PlayerScoreModel PlayerScoreModel;
};

} // namespace Game::Gameplay
