#pragma once

#include <filesystem>

#include "server/accounts/newcomer.h"
#include "server/boosters/booster_catalog.h"
#include "server/events/win_streak.h"
#include "server/events/winners_wheel.h"
#include "server/game_end/payout.h"
#include "server/ladder/ladder.h"
#include "server/matchmaking/bot_profiles.h"
#include "server/matchmaking/matchmaking_rules.h"
#include "server/rooms/emote_table.h"
#include "shared/state/game/delay_definitions.h"

namespace LocalServer {

/// The game as the server's data files define it.
struct Catalog {
    /// From the files of the folder, and the client's emote table in the data folder beside it, as the assets lie.
    /// Throws, naming the file and the field, when something is missing or makes no sense.
    static Catalog Load(const std::filesystem::path& folder);

    BoosterCatalog Boosters;
    LocalServer::Ladder Ladder;
    WinnersWheel Wheel;
    WinStreak Streak;
    LocalServer::Payouts Payouts;
    LocalServer::Newcomer Newcomer;
    Shared::DelayDefinitions Delays;
    MatchmakingRules Matchmaking;
    BotProfiles Bots;
    /// The client's own table, from the data folder beside the catalog's: a room relays only what the game can send.
    EmoteTable Emotes;
};

} // namespace LocalServer
