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
#include "client/net/socket/i_socket_service.h"
#include "client/services/facebook/i_facebook_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/task/waits.h"

namespace Game::Network {
namespace {

/// The wait before the second login of a run of refusals; each further one waits twice as long as the last.
constexpr float FirstBackOffSeconds = 1;

} // namespace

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

// One refused token starts one login; the refusals of the calls still on their way start none while it is under way.
// The calls refused for the token go again after a login that gives another; after a login that fails, or none, they
// end as refused. A run of refusals that nothing working has ended starts a bounded number of logins, each after a
// longer wait, whatever their timing; given up, the session stays as it is, as when the hub cannot be reached, until
// the run is over or the player's Play logs in again. A session that has no token yet logs in for any refusal: of a
// call that carried none, or the stored token of an earlier run.
Task LogInAgainCommand::Run(Payload event) {
    auto& session = GetService<IAuthenticationDataService>();
    const auto& refusal = event.As<TokenRefusedEvent>();
    const std::string refused = refusal.Token;
    const bool isTheSessions = refused == session.Token() || session.Token().empty();
    if (!isTheSessions || session.IsLoggingIn()) co_return;

    RefusalRun& run = session.Refusals();
    run.Refused(refusal.IsByHub);
    if (!run.MayLogIn()) {
        if (!run.IsGivenUp()) LogError("The server refuses each new token that it issues: no more logins for now.");
        run.GiveUp();
        EndWithoutToken();
        co_return;
    }

    // Kept in the frame, so that the mark goes also with a command destroyed in the middle of a wait.
    auto login = session.MarkLogin();
    const int earlier = run.Logins();
    run.CountLogin();
    if (earlier > 0) {
        LogInfo("The server refused a token again: waiting before the next login.");
        co_await Delay(FirstBackOffSeconds * static_cast<float>(1 << (earlier - 1)), Timeline::Unscaled);
    }
    LogInfo("The server refused the token: logging in again.");
    co_await RunAndWait<HandshakeUserCommand>(*this);
    login.reset();
    if (session.Token() == refused || session.Token().empty()) EndWithoutToken();
}

// What waited for another token ends as refused, and the hub stays closed as one that cannot be reached.
void LogInAgainCommand::EndWithoutToken() {
    GetService<INetworkService>().TokenUpdated();
    GetService<ISocketService>().GiveUpOnToken();
}

void ResetMyUserCommand::Execute(const Payload&) {
    GetService<IPersistenceService>().DeleteAll();
    GetService<INetworkService>().ApiCall(ResetMeCall());
}

} // namespace Game::Network
