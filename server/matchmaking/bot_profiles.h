#pragma once

#include <string>
#include <vector>

#include "server/shared_namespace.h"
#include "shared/state/player/player_model.h"

namespace LocalServer {

class Chance;
struct Catalog;

/// What makes a bot look like any other player.
struct BotProfiles {
    RECORD(BotProfiles);
    /// Names that a person might have chosen.
    FIELD(std::vector<std::string>, Names);
    /// The others have a newcomer's name and no picture.
    FIELD(int, PercentWithProfile);
    /// Paths on the hub's port.
    FIELD(std::vector<std::string>, Pictures);
    /// How far a bot's trophies are from its rival's, at most.
    FIELD(int, TrophySpread);

    /// A bot that is about as far in the game as its rival, who reaches the hub at `origin`.
    Shared::PlayerModel Draw(const Shared::PlayerModel& rival, std::string_view origin, const Catalog& catalog,
                             Chance& chance) const;

private:
    void AfterRead() const;
};

} // namespace LocalServer
