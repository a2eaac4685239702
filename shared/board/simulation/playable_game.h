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

enum class MatchSide;

/// Random picks and shuffles reach this far, whatever the board's size.
inline constexpr int SmallestBoardSide = 7;
/// The client's camera shows 10.69 units of the world's width, whatever the board: eight columns of 1.28, not nine.
inline constexpr int LargestBoardSide = 8;
/// The client shows the moves of a turn in two slots a player.
inline constexpr int LargestMoveCount = 2;
/// The client's bar of rounds shows this many between the players' names.
inline constexpr int LargestRoundCount = 5;

/// The colours of a tutorial's rule "ExcludeColors"; other modes exclude none. Throws for a value that is no colour.
std::vector<PieceColor> GetExcludedColors(const GameDefinitionModel& gameDefinition);

/// What keeps the rules from playing a game on these terms, beginning with the field's name; none if nothing.
std::optional<std::string> FindRulesFault(const GameDefinitionModel& gameDefinition);

/// The same, and what keeps a client from showing it or a match on it from ending in good time.
std::optional<std::string> FindGameFault(const GameDefinitionModel& gameDefinition);

/// The same for a whole match as the player `receiverId` gets it, whose device runs the rules on `receiverSide`. It
/// also needs exactly two players of distinct ids, the receiver one of them, one of whom starts, each with a known
/// booster that some pieces charge, and known tools. A tutorial is played by the device's own rules alone, since only
/// the device has the tutorial.
std::optional<std::string> FindSetUpFault(const GameDefinitionModel& gameDefinition,
                                          std::span<const Shared::PlayerModel> players, Platform::Guid starterUserId,
                                          Platform::Guid receiverId, MatchSide receiverSide);

/// Throws unless the rules can play a game on these terms.
void RequirePlayableGame(const SimulationServices& services);

} // namespace ZQ::Tessaro::SharedSimulation
