#pragma once

#include <string>

#include "shared/board/simulation/match_terms.h"
#include "tools/sim/players/sim_namespace.h"

namespace GlimoraSim {

class Dice;

/// The player who starts, and so collects blue.
inline const std::string FirstPlayer = "00000000-0000-0000-0000-000000000001";
inline const std::string SecondPlayer = "00000000-0000-0000-0000-000000000002";

/// Two humans, each with a shuffle, a hammer and a booster that needs `charge` pieces.
PlayersData TwoPlayers(BoosterType first = BoosterType::Thunder, BoosterType second = BoosterType::Salvo,
                       int charge = 5);

/// Every delay is 0, with an entry for every kind.
DelayDefinitions NoDelays();

/// Close to the server's, but fixed, so that tuning those changes no seed's game.
DelayDefinitions TypicalDelays();

/// An online match of two humans, with any seed, mode and boosters.
MatchTerms DrawTerms(Dice& dice);

} // namespace GlimoraSim
