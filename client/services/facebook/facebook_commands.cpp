/*
 * Carries out the app's Facebook commands through the services they look up. Those with Execute
 * hand over their request and complete in the same call, while those with Run are tasks that may
 * wait across frames. Linking is split in two: one command sends the call, and another handles the
 * reply when it arrives as an event. Both pass the outcome to HandleLinkReply.
 */
#include "client/services/facebook/facebook_commands.h"

#include "client/app/names/event_names.h"
#include "client/app/names/screen_names.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/framework/screen/i_single_screen_service.h"
#include "client/net/account/account_calls.h"
#include "client/net/account/account_commands.h"
#include "client/net/rest/api_call.h"
#include "client/services/facebook/facebook_events.h"
#include "client/services/facebook/facebook_service.h"
#include "client/services/facebook/link_reply.h"
#include "client/services/facebook/profile_picture.h"
#include "platform/engine/engine.h"
#include "platform/engine/task/waits.h"

namespace Game::Facebook {

Task InitializeFacebookServiceCommand::Run(Payload) {
    auto& facebook = GetService<IFacebookService>();
    facebook.InitializeService();
    const auto isStarted = [&facebook] { return facebook.IsInitCompleted(); };
    // The wait has no time limit: the command ends only when the service reports that it has
    // started.
    co_await Until(isStarted);
}

void LoginWithFacebookCommand::Execute(const Payload&) {
    GetService<IFacebookService>().AuthenticateWithFacebook();
    // Completion means that the login was asked for, not that the player is logged in.
    Completed();
}

Task LogoutFromFacebookCommand::Run(Payload) {
    GetService<IFacebookService>().LogOutFromFacebook();
    co_await NextFrame();
    // The handshake comes a frame after the logout, and the command ends only when the handshake
    // has.
    co_await RunAndWait<Network::HandshakeUserCommand>(*this);
}

void RequestFacebookProfilePictureCommand::Execute(const Payload&) {
    GetService<IFacebookService>().RequestUserPicture();
    Completed();
}

void RequestFacebookUserNameCommand::Execute(const Payload&) {
    GetService<IFacebookService>().RequestUserName();
    Completed();
}

void LoadFacebookProfilePictureFromDiskCommand::Execute(const Payload&) {
    // The flag is set only when a stored picture was loaded. Without one it stays as it is, and
    // the command still completes.
    if (LoadStoredProfilePicture(*this)) GetService<IFacebookService>().SetIsProfilePictureReceived(true);
    Completed();
}

void OpenFacebookLoginAdvicePopupCommand::Execute(const Payload&) {
    GetService<ISingleScreenService>().OpenPopup(ScreenNames::FacebookLoginAdvicePopup);
    Completed();
}

void OpenFacebookLogoutAreYouSurePopup::Execute(const Payload&) {
    GetService<ISingleScreenService>().OpenPopup(ScreenNames::FacebookLogoutAreYouSurePopup);
    Completed();
}

Task LinkFbToAccountCommand::Run(Payload event) {
    GetEngine().Log().Info("Linking");
    const auto& facebook = GetService<IFacebookService>();
    const std::string picture = GetService<IPersistenceService>().GetString(ProfilePictureUrlKey);
    const std::string name = facebook.UserName();

    // An empty name or picture address becomes an absent value, so that "not known" is not passed
    // on as an empty text.
    ExternalLoginModel login{.LoginType = LoginType::Facebook,
                             .AccountId = facebook.GetUserID(),
                             .UserName = name.empty() ? std::nullopt : std::optional(name),
                             .Picture = picture.empty() ? std::nullopt : std::optional(picture)};
    // The event carries a choice only when the player came through the account popup. The chosen
    // account's name then replaces the Facebook one, while the account id and the picture stay
    // those of the Facebook login.
    if (const auto* choice = event.Find<FbLoginSelectFormerAccountEvent>()) {
        login.SelectedAccountUserId = choice->SelectedAccountUserInfoModel.UserId;
        login.UserName = choice->SelectedAccountUserInfoModel.Name;
    }

    // A reply comes as "LinkedToAccount"; a call that brings none is handled here, as a refusal.
    const auto call = Network::LinkToAccountCall(std::move(login));
    const auto answer = co_await Ask(*this, call);
    // An answer with an event is left to LinkedToAccountEventReceivedCommand; handling it here as
    // well would process one reply twice.
    if (!answer.Event()) HandleLinkReply(*this, nullptr);
}

void LinkedToAccountEventReceivedCommand::Execute(const Payload& event) {
    // The pointer is never null here, which sets a real reply apart from the missing one above. It
    // points into the event, so it must not be kept longer than the event lives.
    HandleLinkReply(*this, &event.As<Network::LinkedToAccountEvent>().ExternalLoginResponse);
    Completed();
}

} // namespace Game::Facebook
