#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/installation.h"
#include "platform/net/endpoint/endpoint.h"
#include "server/accounts/accounts.h"
#include "server/analytics/analytics_collector.h"
#include "server/api/router.h"
#include "server/catalog/catalog.h"
#include "server/chance.h"
#include "server/game_end/cashier.h"
#include "server/login/login.h"
#include "server/pictures/pictures.h"
#include "server/rooms/games_in_play.h"

namespace LocalServer {

class Hub;

/// The defaults make a server for a test.
struct ServerSettings {
    std::filesystem::path CatalogFolder = Platform::AssetsFolder() / "server";
    /// Without one, everything is kept in memory.
    std::optional<std::filesystem::path> DatabaseFile;
    /// What the debug calls that credit gold and trophies must bring. Empty, they are all refused.
    std::string CreditingSecret;
    /// How long a login's token is valid.
    Platform::TimeSpan TokenLifetime = DefaultTokenLifetime;
    /// Makes the server's luck repeatable.
    std::optional<std::uint32_t> Seed;
    /// For testing: the first search's seed and mode bind a game between two people too, as they always bind one
    /// against a bot, and with a seed that player starts.
    bool SearchesChooseGames = false;
    /// For a server that players of other machines share: one network opens new accounts only so fast
    /// (`RegistrationRate`). The game's own server, and a test's, are nobody else's.
    bool IsShared = false;
    /// Hears of the server's own failures.
    std::function<void(std::string_view message)> OnError;
};

/// The whole game server, less its sockets: a network serves its endpoints, all on one thread.
class Server {
public:
    explicit Server(const Platform::IClock& clock, ServerSettings settings = {});
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    /// The REST calls, the analytics collector and the pictures.
    Platform::Net::Endpoint ApiEndpoint();
    /// The hub, and the pictures once more: a bot's picture must be where its rival is known to get through.
    Platform::Net::Endpoint HubEndpoint();

    /// Pays every match that still runs as the server ends it for those who have gone: for a server that stops. What
    /// one that dies has left in play, its next start pays, with only those whose connection it saw close as gone. A
    /// connection that closes after this is no departure, so a match that could not be paid here costs nobody anything
    /// at the next start either.
    void SettleMatchesInPlay(Departure departure = Departure::OnlyTheAway);
    /// A player who is away from a match and starts the game again cannot go back into it: the match is forfeited, and
    /// paid before this returns, so that what the player is told next is true.
    void Return(Platform::Guid userId);

    /// Brings searches, matches and connections up to the clock. Call it about every `TickInterval`.
    void Tick();
    static const Platform::TimeSpan TickInterval;

    // Each part uses only those above it.
    const Platform::IClock& Clock;
    const ServerSettings Settings;
    const LocalServer::Catalog Catalog;
    const LocalServer::Pictures Pictures;
    LocalServer::Chance Chance;
    Platform::Sqlite::Database Database;
    LocalServer::Accounts Accounts;
    LocalServer::Credentials Credentials;
    LocalServer::Login Login;
    LocalServer::Cashier Cashier;
    LocalServer::GamesInPlay GamesInPlay;
    AnalyticsCollector Analytics;

private:
    Router _router;
    Router _pictureRouter;
    std::unique_ptr<Hub> _hub;
};

} // namespace LocalServer
