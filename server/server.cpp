#include "server/server.h"

#include "server/api/calls.h"
#include "server/catalog/data_versions.h"
#include "server/storage/storage.h"

namespace LocalServer {

Server::Server(const Platform::IClock& clock, ServerSettings settings)
    : Clock(clock),
      Settings(std::move(settings)),
      Catalog(LocalServer::Catalog::Load(Settings.CatalogFolder)),
      Pictures(LoadPictures(Settings.CatalogFolder / "pictures")),
      Chance(Settings.Seed),
      Database(OpenStorage(Settings.DatabaseFile)),
      Accounts(Database, Catalog, Clock, Chance),
      Credentials(Database),
      Login(Accounts, Credentials, Catalog, UpdateDataVersions(Catalog, Database, Clock.UtcNow())),
      Cashier(Database, Accounts, Credentials, Catalog, Clock, Chance),
      Analytics(Database),
      _router(Clock) {
    AddCalls(_router, *this);
}

Platform::Net::Endpoint Server::ApiEndpoint() {
    return {.Http = &_router, .OnError = Settings.OnError};
}

} // namespace LocalServer
