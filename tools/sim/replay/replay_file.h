#pragma once

#include <string>
#include <variant>
#include <vector>

#include "shared/board/simulation/match_terms.h"
#include "shared/state/piece/piece_index.h"
#include "tools/sim/players/sim_namespace.h"

namespace GlimoraSim {

struct SwapAction {
    PieceIndex Source;
    PieceIndex Destination;
};

struct ToolAction {
    ToolType Type;
    PieceIndex Cell;
};

/// Fires the player's own booster.
struct BoosterAction {
    PieceIndex Cell;
};

/// A request of whoever is the current player.
using Action = std::variant<SwapAction, ToolAction, BoosterAction>;

/// A game, written down.
struct ReplayFile {
    MatchTerms Terms;
    std::vector<Action> Actions;
};

/// Throws `JsonError`, whose message begins with `source` and names the place.
ReplayFile ParseReplay(std::string_view json, std::string source);

} // namespace GlimoraSim
