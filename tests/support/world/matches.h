#pragma once

// The short ways into and through a match, for a journey that is not about the screens before it.

#include <vector>

#include "shared/state/hub/match_making_dtos.h"
#include "tests/support/world/world.h"

namespace Testing {

using Clients = std::vector<TestClient*>;

/// Opens a game against the client's own bot, and steps until it runs. One seed always gives one game.
void StartSinglePlayerMatch(World& world, TestClient& client, Game::GameMode mode = Game::GameMode::Classic,
                            std::uint32_t seed = 1);

/// Has the hub match two clients, or one with a bot, and steps until the game runs for each.
/// With a `CustomSeed` the first client starts. An account that lacks the booster is given one.
void StartOnlineMatch(World& world, const Clients& clients,
                      Game::MatchMakingRequestDto request = {.Booster = Game::BoosterType::Thunder, .CustomSeed = 1});

/// What a player does in a frame. It may take more frames, or do nothing.
using Tactic = std::function<void(TestClient&)>;

void SwipeWhenAble(TestClient& client);

/// Lets the clients play until "EndGame" has fired for all of them.
void PlayToEnd(World& world, const Clients& clients, const Tactic& tactic = SwipeWhenAble);

/// Puts an empty screen in place of the match, or of whatever followed it.
void LeaveMatch(World& world, TestClient& client);

} // namespace Testing
