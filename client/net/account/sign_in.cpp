/*
 * Judges a login's answer and spreads an accepted one over the services that hold the session.
 */
#include "client/net/account/sign_in.h"

#include "client/app/names/event_names.h"
#include "client/net/account/i_authentication_data_service.h"
#include "client/net/account/i_client_version_service.h"
#include "client/net/user/i_user_data_service.h"

namespace Game::Network {

bool IsAccepted(const LoginResult& login) {
    // A result outside the defined values is no refusal by itself; the token and the user's data
    // then decide.
    const bool isRefused = IsDefined(login.Result) && login.Result != LoginResultType::Success;
    return !isRefused && !login.Token.value_or("").empty() && login.UserInfo;
}

void SignIn(const IEventLayer& client, const LoginResult& login) {
    client.GetService<IUserDataService>().SetUserInfo(login.UserInfo.value());
    client.GetService<IClientVersionService>().SetVersions(login.Versions);
    // Fires the token's event, so the user and the versions are set before it.
    client.GetService<IAuthenticationDataService>().SetValues(login);
    client.Fire(EventNames::UserInfoUpdated);
}

} // namespace Game::Network
