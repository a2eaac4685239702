#pragma once

#include <optional>
#include <span>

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

    /// A game for the players, with the seed of `choice` where it names one, and then its mode too. The rest is drawn,
    /// the mode among those that every human of them has unlocked, against a bot as between two people.
    Shared::GameDefinitionModel GameFor(std::span<const Shared::PlayerModel> players,
                                        const std::optional<Shared::MatchMakingRequestDto>& choice,
                                        Chance& chance) const;

private:
    void AfterRead() const;
};

} // namespace LocalServer
