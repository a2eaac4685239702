/*
 * Keeps each account as one JSON text in a row under its id, and brings it up to date each time it
 * is loaded.
 */
#include "server/accounts/accounts.h"

#include "platform/core/json.h"
#include "server/catalog/catalog.h"
#include "server/refusal.h"
#include "shared/state/rest/error_codes.h"

namespace LocalServer {

Account Accounts::Create(Platform::Guid id) {
    Account account{.Id = id, .Name = _catalog.Newcomer.DrawName(_chance)};
    for (const Prize& gift : _catalog.Newcomer.Gifts) Pay(gift, account, _catalog.Boosters);
    Save(account);
    return account;
}

Account Accounts::Load(Platform::Guid id) const {
    const auto row = _database.QueryFirst("SELECT account FROM accounts WHERE id = ?", {id.ToString()});
    if (!row) throw Refusal(Shared::ErrorCodes::USER_NOT_FOUND, "There is no such user.");

    Account account;
    try {
        account = Platform::FromJson<Account>(row->Text(0));
    } catch (const Platform::JsonError& error) {
        // Left as it is, this would be blamed on the request.
        throw std::runtime_error(fmt::format("The stored account {} is damaged: {}", id, error.what()));
    }
    // Changes only the copy being returned. It reaches the database when the caller saves, and is
    // otherwise worked out again at the next load.
    _catalog.Boosters.Renew(account, _clock.UtcNow());
    _catalog.Streak.BurnOut(account, _clock.UtcNow());
    return account;
}

void Accounts::Save(const Account& account) {
    // Replaces the whole text, so of two copies loaded side by side the one saved last wins and
    // the other's changes are lost.
    _database.Execute("INSERT INTO accounts VALUES (?, ?) ON CONFLICT DO UPDATE SET account = excluded.account",
                      {account.Id.ToString(), Platform::ToJson(account)});
}

} // namespace LocalServer
