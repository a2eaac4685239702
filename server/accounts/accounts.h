#pragma once

#include "platform/core/clock.h"
#include "platform/sqlite/database.h"
#include "server/accounts/account.h"

namespace LocalServer {

class Chance;
struct Catalog;

/// The stored accounts.
class Accounts {
public:
    Accounts(Platform::Sqlite::Database& database, const Catalog& catalog, const Platform::IClock& clock,
             Chance& chance)
        : _database(database), _catalog(catalog), _clock(clock), _chance(chance) {}

    /// Stores a newcomer's account, in place of whatever had this id.
    Account Create(Platform::Guid id);
    /// The account as it is by now: boosters renewed, a burnt-out fire gone. Refuses an unknown id.
    Account Load(Platform::Guid id) const;
    void Save(const Account& account);

private:
    Platform::Sqlite::Database& _database;
    const Catalog& _catalog;
    const Platform::IClock& _clock;
    Chance& _chance;
};

} // namespace LocalServer
