#include "client/net/account/account_commands.h"

#include "client/app/device/i_device_identifier_service.h"
#include "client/app/names/constant_keys.h"
#include "client/app/version/app_version_helper.h"
#include "client/framework/network/i_network_service.h"
#include "client/framework/network/network_events.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/net/account/account_calls.h"
#include "client/net/account/i_authentication_data_service.h"
#include "client/net/account/sign_in.h"
#include "client/services/facebook/i_facebook_service.h"
#include "platform/engine/engine.h"

namespace Game::Network {

Task HandshakeUserCommand::Run(Payload) {
    LogTrace("Handshake for all users!");
    AccountModel account = DeviceAccount();
    if (UsesFacebook()) {
        account.LoginType = LoginType::Facebook;
        account.AccountId = GetService<Facebook::IFacebookService>().GetUserID();
        Fire(EventNames::RequestFacebookProfilePicture);
    }

    const auto answer = co_await Ask(*this, AuthUserCall(account));
    if (answer && IsAccepted(answer.Data())) {
        SignIn(*this, answer.Data());
    } else {
        GetEngine().Log().Error(answer.RequestError());
        // Being out of date may be the very reason for a refusal.
        if (answer) GetService<IAuthenticationDataService>().SetIsUpdate(answer.Data().IsUpdate);
    }
    LogInfo("Handshake completed.");
}

AccountModel HandshakeUserCommand::DeviceAccount() {
    const std::string deviceId = GetService<Common::IDeviceIdentifierService>().GetDeviceId();
    return {.UserName = deviceId,
            .LoginType = LoginType::DeviceUniqueId,
            .AccountId = deviceId,
            .Password = "",
            .AppName = "Glimora",
            .InstallId = InstallId(),
            .SessionId = "",
            .AppVersionString = Common::AppVersionHelper::GetVersionText(GetEngine()),
            .Platform = "android",
            .ClientBuildNumber = Common::AppVersionHelper::GetBuildNumber(GetEngine())};
}

Guid HandshakeUserCommand::InstallId() {
    auto& store = GetService<IPersistenceService>();
    if (const auto stored = Guid::TryParse(store.GetString(ConstantKeys::INSTALL_ID))) return *stored;
    if (store.HasKey(ConstantKeys::INSTALL_ID)) LogError("The stored install id cannot be read, and is replaced.");

    const Guid installId = Guid::NewGuid();
    store.SaveData(ConstantKeys::INSTALL_ID, installId.ToString());
    return installId;
}

bool HandshakeUserCommand::UsesFacebook() const {
    return GetService<Facebook::IFacebookService>().IsLoggedIn() &&
           GetService<IPersistenceService>().GetBool(Facebook::HasFacebookLoginActivatedKey);
}

// While the login is under way the session has no token, so that the refusals of the calls still on their way start
// no second one. When it fails, the refused token is kept, and the next refusal tries again.
// The calls refused for the token go again after a login that gives another.
Task LogInAgainCommand::Run(Payload event) {
    auto& session = GetService<IAuthenticationDataService>();
    const std::string refused = event.As<TokenRefusedEvent>().Token;
    if (refused.empty() || refused != session.Token()) co_return;

    LogInfo("The server refused the token: logging in again.");
    session.SetToken("");
    co_await RunAndWait<HandshakeUserCommand>(*this);
    if (!session.Token().empty()) co_return;
    session.SetToken(refused);
    // The calls that were refused with it end as refused.
    GetService<INetworkService>().TokenUpdated();
}

void ResetMyUserCommand::Execute(const Payload&) {
    GetService<IPersistenceService>().DeleteAll();
    GetService<INetworkService>().ApiCall(ResetMeCall());
}

} // namespace Game::Network
