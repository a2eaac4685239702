#pragma once

#include "shared/state/game/delay_definitions.h"
#include "shared/state/game/game_definition_model.h"
#include "shared/state/player/players_data.h"

namespace ZQ::Tessaro::SharedSimulation {

/// All that the sides of a match must agree on before it begins.
struct MatchTerms {
    GameDefinitionModel GameDefinition;
    PlayersData Players;
    DelayDefinitions Delays;
};

} // namespace ZQ::Tessaro::SharedSimulation
