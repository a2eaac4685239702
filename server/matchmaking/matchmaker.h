#pragma once

#include <list>

#include "platform/core/clock.h"
#include "server/matchmaking/matchmaking_rules.h"

namespace LocalServer {

class Accounts;
class Rooms;
class Switchboard;
struct Catalog;

/// Pairs players in the order in which they came. One who is left alone gets a bot.
class Matchmaker {
public:
    /// Unless `searchesChooseGames`, a search's seed and mode bind only a game against a bot.
    Matchmaker(const Platform::IClock& clock, const Catalog& catalog, const Accounts& accounts, Chance& chance,
               Switchboard& switchboard, Rooms& rooms, bool searchesChooseGames)
        : _clock(clock),
          _catalog(catalog),
          _accounts(accounts),
          _chance(chance),
          _switchboard(switchboard),
          _rooms(rooms),
          _searchesChooseGames(searchesChooseGames) {}

    /// Replaces the user's search, and forfeits a game that the user has left.
    void Find(Platform::Guid userId, const Shared::MatchMakingRequestDto& request);
    void Cancel(Platform::Guid userId);
    /// A search outlasts a lost connection for a while, since a client that reconnects by itself does not ask again.
    void Suspend(Platform::Guid userId);
    void Resume(Platform::Guid userId);
    void Tick();

private:
    struct Search : Candidate {
        bool IsConnected = true;
        /// When the search began, or its player last came or went.
        Platform::TimeSpan Since;
    };
    using Searches = std::list<Search>;

    bool HasWaited(const Search& search, float seconds) const;
    void SetConnected(Platform::Guid userId, bool isConnected);
    void Forget(Platform::Guid userId);
    Candidate Take(Searches::iterator search);

    void StartWithBot(const Candidate& human);
    void Start(const Candidate& first, const Shared::PlayerModel& second);

    const Platform::IClock& _clock;
    const Catalog& _catalog;
    const Accounts& _accounts;
    Chance& _chance;
    Switchboard& _switchboard;
    Rooms& _rooms;
    const bool _searchesChooseGames;
    /// The oldest first.
    Searches _searches;
};

} // namespace LocalServer
