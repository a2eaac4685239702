/*
 * Builds the server's parts in the order of their dependence and joins them to two endpoints, one
 * for the REST calls and one for the hub's sockets, each with a router that also carries plain
 * HTTP. Ticks, returning players and the stop are passed on to the hub, while unpaid matches are
 * settled through `GamesInPlay`, at the start as well as at the stop.
 */
#include "server/server.h"

#include "server/api/calls.h"
#include "server/catalog/data_versions.h"
#include "server/hub/hub.h"
#include "server/storage/storage.h"

namespace LocalServer {

// `constinit` has this sixtieth of a second set before any dynamic initialisation runs.
constinit const Platform::TimeSpan Server::TickInterval = Room::Step;

// The initialisers read the member `Settings`, since the parameter has been moved from. The hub
// comes last because it is handed the whole server.
Server::Server(const Platform::IClock& clock, ServerSettings settings)
    : Clock(clock),
      Settings(std::move(settings)),
      Catalog(LocalServer::Catalog::Load(Settings.CatalogFolder)),
      Pictures(LoadPictures(Settings.CatalogFolder / "pictures")),
      Chance(Settings.Seed),
      Database(OpenStorage(Settings.DatabaseFile)),
      Accounts(Database, Catalog, Clock, Chance),
      Credentials(Database, Clock, Settings.TokenLifetime),
      Login(Accounts, Credentials, Catalog, UpdateDataVersions(Catalog, Database, Clock.UtcNow()), Clock,
            Settings.IsShared),
      Cashier(Database, Accounts, Credentials, Catalog, Clock, Chance),
      GamesInPlay(Database, Cashier),
      Analytics(Database),
      _router(Clock),
      _pictureRouter(Clock),
      _hub(std::make_unique<Hub>(*this)) {
    AddCalls(_router, *this);
    AddPictures(_pictureRouter, *this);
    // What a server that died left in play: nobody is connected yet.
    GamesInPlay.SettleAll(Departure::OnlyTheAway, Settings.OnError);
}

// Defined here, where `Hub` is a complete type, as the `unique_ptr` to it needs for deletion.
Server::~Server() = default;

Platform::Net::Endpoint Server::ApiEndpoint() {
    return {.Http = &_router, .OnError = Settings.OnError};
}

Platform::Net::Endpoint Server::HubEndpoint() {
    return {.Http = &_pictureRouter, .Sockets = _hub.get(), .OnError = Settings.OnError};
}

void Server::SettleMatchesInPlay(Departure departure) {
    _hub->Stop();
    GamesInPlay.SettleAll(departure, Settings.OnError);
}

void Server::Return(Platform::Guid userId) {
    _hub->Return(userId);
}

void Server::Tick() {
    HubEndpoint().Guard([this] { _hub->Tick(); });
}

} // namespace LocalServer
