#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/guid.h"
#include "shared/board/simulation/simulation_services.h"

namespace ZQ::Tessaro::Shared {
struct PlayerModel;
}

namespace ZQ::Tessaro::SharedSimulation {

/// Random picks and shuffles reach this far, whatever the board's size.
inline constexpr int SmallestBoardSide = 7;
/// The client's camera shows 10.69 units of the world's width, whatever the board: eight columns of 1.28, not nine.
inline constexpr int LargestBoardSide = 8;

/// The colours of a tutorial's rule "ExcludeColors"; other modes exclude none. Throws for a value that is no colour.
std::vector<PieceColor> GetExcludedColors(const GameDefinitionModel& gameDefinition);

/// What keeps the rules from playing a game on these terms, beginning with the field's name; none if nothing.
std::optional<std::string> FindRulesFault(const GameDefinitionModel& gameDefinition);

/// The same, and what keeps a client from showing it or a match on it from ending in good time.
std::optional<std::string> FindGameFault(const GameDefinitionModel& gameDefinition);

/// The same for a whole match, which also needs exactly two players of distinct ids, one of whom starts, each with a
/// known booster that some pieces charge, and known tools.
std::optional<std::string> FindSetUpFault(const GameDefinitionModel& gameDefinition,
                                          std::span<const Shared::PlayerModel> players, Platform::Guid starterUserId);

/// Throws unless the rules can play a game on these terms.
void RequirePlayableGame(const SimulationServices& services);

} // namespace ZQ::Tessaro::SharedSimulation
