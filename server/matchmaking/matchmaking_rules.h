#pragma once

#include "server/shared_namespace.h"
#include "shared/state/game/game_definition_model.h"
#include "shared/state/hub/match_making_dtos.h"

namespace LocalServer {

class Chance;

/// A player who wants a match, with what was asked for.
struct Candidate {
    Shared::PlayerModel Player;
    Shared::MatchMakingRequestDto Request;
};

/// How long players wait for each other, and what they then play.
struct MatchmakingRules {
    RECORD(MatchmakingRules);
    FIELD(float, SecondsToSettle);
    FIELD(float, SecondsUntilBot);
    FIELD(float, SecondsToReconnect);
    /// Without seed and mode.
    FIELD(Shared::GameDefinitionModel, Game);

    /// The game as the candidate asked for it. What was left open is drawn.
    Shared::GameDefinitionModel GameFor(const Candidate& candidate, Chance& chance) const;

private:
    void AfterRead() const;
};

} // namespace LocalServer
