#pragma once

#include <functional>

#include "server/accounts/accounts.h"
#include "server/login/credentials.h"
#include "server/login/registrations.h"
#include "shared/state/account/external_login_models.h"

namespace LocalServer {

/// Lets players in, by their device or by Facebook.
class Login {
public:
    Login(Accounts& accounts, Credentials& credentials, const Catalog& catalog, Shared::DataVersionModel versions,
          const Platform::IClock& clock, bool isShared)
        : _accounts(accounts),
          _credentials(credentials),
          _catalog(catalog),
          _versions(versions),
          _registrations(clock, isShared) {}

    /// Finds the account of the request's id, or makes one, unless the peer's network has made too many of late.
    /// `onReturn` hears of an account that is found, before it is read.
    Shared::LoginResult LogIn(const Shared::AccountModel& request, std::string_view peerAddress,
                              const std::function<void(Platform::Guid userId)>& onReturn = {});

    /// Links a Facebook id to the caller. When another account holds it, the caller must first choose between the two.
    Shared::ExternalLoginResultModel Link(Platform::Guid caller, const Shared::ExternalLoginModel& request);

private:
    Shared::LoginResult Admit(const Account& account);

    Accounts& _accounts;
    Credentials& _credentials;
    const Catalog& _catalog;
    Shared::DataVersionModel _versions;
    Registrations _registrations;
};

} // namespace LocalServer
