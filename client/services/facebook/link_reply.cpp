/*
 * Turns the reply to a link request into one of three outcomes, told to the rest of the client
 * through events and services. A reply without data, or a refusal that leaves no choice of
 * account, ends in the logout event. An accepted login is stored in the preferences and handed to
 * the user and authentication services. The blocker is hidden first, so it goes away on each path.
 */
#include "client/services/facebook/link_reply.h"

#include "client/app/names/event_names.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/net/account/i_authentication_data_service.h"
#include "client/net/account/sign_in.h"
#include "client/net/user/i_user_data_service.h"
#include "client/services/facebook/facebook_events.h"
#include "client/services/facebook/i_facebook_service.h"
#include "platform/engine/engine.h"

namespace Game::Facebook {
namespace {

std::string FirstMessageOf(const Reply<ExternalLoginResultModel>* reply) {
    if (!reply) return "The link request brought no reply.";
    if (!*reply) return "The link reply was empty.";
    // value_or returns a temporary here, and the const reference keeps it alive until the function
    // ends.
    const auto& messages = (*reply)->Messages.value_or(std::vector<Message>{});
    return messages.empty() ? "The link reply had no data." : messages.front().ToString();
}

} // namespace

void HandleLinkReply(const IEventLayer& client, const Reply<ExternalLoginResultModel>* reply) {
    auto& log = client.GetOwner().GetEngine().Log();
    client.Fire(EventNames::HideBlocker);

    const ExternalLoginResultModel* result = reply ? DataOf(*reply) : nullptr;
    if (!result) {
        log.Error(FirstMessageOf(reply));
        client.Fire(EventNames::LogoutFromFacebook);
        return;
    }

    const auto& login = result->LoginResult;
    if (result->IsSuccess && login && Network::IsAccepted(*login)) {
        log.Info("Facebook account successfully linked with user account");
        client.GetService<IPersistenceService>().SaveData(HasFacebookLoginActivatedKey, true);
        client.Fire(EventNames::FacebookAuthCompleted, FacebookAuthenticationCompletedEvent{true});
        client.GetService<Network::IUserDataService>().SetUserInfo(login->UserInfo.value());
        client.GetService<Network::IAuthenticationDataService>().SetValues(*login);
        // Fired last, so that both services have already been given the linked account's values.
        client.Fire(EventNames::UserInfoUpdated);
        return;
    }

    const auto& accounts = result->FormerUserAccountList;
    // Only two or more former accounts open the popup. With one or none there is nothing to
    // choose, and the refusal falls through to the logout below.
    if (!result->IsSuccess && accounts && accounts->size() > 1) {
        client.Fire(EventNames::OpenFbLoginAccountSelectionPopup, OpenFbLoginAccountSelectionPopupEvent{*accounts});
        return;
    }

    client.Fire(EventNames::FacebookAuthCompleted, FacebookAuthenticationCompletedEvent{false});
    client.Fire(EventNames::LogoutFromFacebook);
}

} // namespace Game::Facebook
