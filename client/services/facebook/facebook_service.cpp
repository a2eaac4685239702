/*
 * Wraps the Facebook client from its start to the logout. A login runs as a coroutine: the
 * client's result leads to a Graph query for the name and the picture's address, then to the
 * download and storing of the picture, and at last to LinkFbToAccount, which carries the login on
 * outside this class. The same download serves RequestUserPicture, which needs a session but no
 * query. Results come in through the client's Poll in OnLateFrame, and the flags and user name
 * kept here are what the getters answer with.
 */
#include "client/services/facebook/facebook_service.h"

#include "client/app/data/social_login_variables_container.h"
#include "client/app/names/event_names.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/net/account/account_commands.h"
#include "client/net/settings/client_settings.h"
#include "client/services/analytics/i_analytics_service.h"
#include "client/services/facebook/facebook_events.h"
#include "client/services/facebook/facebook_name.h"
#include "client/services/facebook/profile_picture.h"
#include "client/services/facebook/provider_wait.h"
#include "platform/core/json.h"
#include "platform/engine/engine.h"
#include "platform/engine/task/waits.h"
#include "platform/net/url/query.h"

namespace Game::Facebook {
namespace {

using namespace Analytics;
using Providers::FacebookGraphResult;
using Providers::FacebookLoginResult;

const std::vector<std::string> ReadPermissions = {"public_profile", "email", "gaming_user_picture", "gaming_profile",
                                                  "gaming_user_locale"};
// One query brings both the name and the picture's address; the id is asked for but not read.
constexpr std::string_view MeQuery = "/me?fields=id,name,picture";
constexpr std::string_view PicturePath = "/v15.0/me/picture";

/// What the client reads of "/me". Each part may be missing.
struct GraphPictureData {
    RECORD(GraphPictureData);
    FIELD_AS("url", std::optional<std::string>, Url);
};
struct GraphPicture {
    RECORD(GraphPicture);
    FIELD_AS("data", std::optional<GraphPictureData>, Data);
};
struct GraphMe {
    RECORD(GraphMe);
    FIELD_AS("name", std::optional<std::string>, Name);
    FIELD_AS("picture", std::optional<GraphPicture>, Picture);
};

} // namespace

void FacebookService::InitializeService() {
    auto& client = Client();
    if (!client.IsInitialized()) {
        client.Init([this] { OnInitialized(); });
        return;
    }
    // A client that is already running gets neither the session check nor the picture request of
    // OnInitialized.
    client.ActivateApp();
    _isInitCompleted = true;
}

void FacebookService::OnInitialized() {
    auto& client = Client();
    client.ActivateApp();
    // A Facebook session without a linked account is not kept.
    if (!GetService<IPersistenceService>().GetBool(HasFacebookLoginActivatedKey) && client.IsLoggedIn())
        client.LogOut();
    // Asked again after the possible logout, so a dropped session requests no picture.
    if (client.IsLoggedIn()) Fire(EventNames::RequestFacebookProfilePicture);

    // Raised last, after an unlinked session has been told to log out.
    _isInitCompleted = true;
    GetEngine().Log().Info(
        fmt::format("FacebookService Initialized  FB init status : {}", client.IsInitialized() ? "True" : "False"));
}

void FacebookService::OnLateFrame() {
    Client().Poll();
}

Providers::IFacebookClient& FacebookService::Client() const {
    return GetEngine().Get<Providers::IFacebookClient>();
}

void FacebookService::AuthenticateWithFacebook() {
    Client().LogInWithReadPermissions(ReadPermissions,
                                      [this](FacebookLoginResult result) { OnLoginResult(std::move(result)); });
}

// The result is taken by value, because the coroutine goes on after the callback that started it
// has returned.
Task FacebookService::OnLoginResult(FacebookLoginResult result) {
    auto& analytics = GetService<IAnalyticsService>();
    // An error outranks a cancellation. A plain cancellation is reported as "User cancelled" and
    // leaves no error in the log.
    if (result.Error || result.Cancelled) {
        if (result.Error) {
            GetEngine().Log().Error("Can not login with Facebook");
            GetEngine().Log().Error("Fail result is : " + *result.Error);
        }
        const std::string reason = result.Error ? *result.Error : "User cancelled";
        analytics.SendSpecialEvent(AnalyticsConstants::FbLogin, "FAIL", reason, "", ParentTable::GAMEEVENT);
        // Failure is announced from here; a success is not, since the account has still to be
        // linked.
        Fire(EventNames::FacebookAuthCompleted, FacebookAuthenticationCompletedEvent{false});
        co_return;
    }

    Fire(EventNames::ShowBlocker);
    analytics.SendSpecialEvent(AnalyticsConstants::FbLogin, "SUCCESS", GetUserID(), "", ParentTable::GAMEEVENT);
    // Ends with or without a name and a picture: the account is linked without what could not be had.
    co_await RequestNameAndPicture();
    // Sent without a payload, as no account has been chosen yet.
    Fire(EventNames::LinkFbToAccount);
}

Task FacebookService::RequestNameAndPicture() {
    _isNameRequestComplete = false;
    if (!IsLoggedIn()) {
        GetEngine().Log().Info("Facebook User not logged in but you are trying to request user name. Make sure you are "
                               "logged in before requesting user name.");
        _isNameRequestComplete = true;
        co_return;
    }

    const auto ask = [this](std::function<void(FacebookGraphResult)> done) {
        Client().GraphRequest(std::string(MeQuery), "GET", std::move(done));
    };
    // Turns the client's callback into something to await. It lives in the coroutine's frame, so
    // it is still there when the reply comes.
    CallbackWait<FacebookGraphResult> reply(ask);
    const FacebookGraphResult result = co_await reply;
    co_await ReadMe(result);
    _isNameRequestComplete = true;
}

Task FacebookService::ReadMe(FacebookGraphResult result) {
    // Cleared before anything can fail, so that an error leaves an empty name and not an earlier
    // player's.
    _userName.clear();
    if (result.Error) {
        GetEngine().Log().Error("An error occured while getting user's facebook name : " + *result.Error);
        co_return;
    }

    GraphMe me;
    try {
        me = FromJson<GraphMe>(result.Json);
    } catch (const JsonError& error) {
        GetEngine().Log().Error(fmt::format("An error occured while getting user's facebook name : {}", error.what()));
        co_return;
    }
    if (me.Name) {
        _userName = ShortenedName(*me.Name);
    } else {
        GetEngine().Log().Error("ResultDictionary does not contains the Key 'name', user name cannot be retrieved ");
    }
    // A missing name does not stop the picture. Being awaited, the download also holds back the
    // link event of a login.
    if (me.Picture) co_await DownloadPicture(me.Picture->Data.value_or(GraphPictureData{}).Url.value_or(""));
}

void FacebookService::RequestUserPicture() {
    const auto token = Client().CurrentAccessToken();
    if (!token) {
        GetEngine().Log().Info("Facebook User not logged in but you are trying to request profile picture. Make sure "
                               "you are logged in before requesting profile picture.");
        return;
    }
    const std::string host = GraphHostOf(GetEngine().Get<ClientSettings>());
    // The token is encoded because it goes into a query: a "|" in it, for one, becomes "%7C".
    // Nobody waits for this download.
    DownloadPicture(host + std::string(PicturePath) + "?access_token=" + Net::PercentEncode(token->TokenString));
}

Task FacebookService::DownloadPicture(std::string url) {
    // The address carries the token: neither it nor the failure's text goes into a log.
    HttpWait download(Net::HttpRequest{.Url = url});
    const Net::HttpResult result = co_await download;
    if (!result.IsSuccess()) {
        // Without a Failure the server did answer, so its status is given, such as "HTTP status
        // 404".
        const auto failure = result.Failure ? std::string(Net::Describe(*result.Failure))
                                            : fmt::format("HTTP status {}", result.Response.Status);
        GetEngine().Log().Warning("The profile picture could not be downloaded: " + failure);
        co_return;
    }
    // If the picture was not stored there is nothing to load, so neither the flag nor the event
    // follows.
    if (!StoreProfilePicture(*this, result.Response.Body, url)) co_return;

    co_await NextFrame();
    // Raised before the event, so that its handlers already see it.
    _isProfilePictureReceived = true;
    Fire(EventNames::LoadFacebookProfilePictureFromDisk);
}

void FacebookService::LogOutFromFacebook() {
    Client().LogOut();
    Containers::SocialLoginVariablesContainer::Instance(GetEngine()).SetFacebookProfilePicture({});
    GetService<IAnalyticsService>().SendSpecialEvent(AnalyticsConstants::FbLogout, "", "", "", ParentTable::GAMEEVENT);
    // Comes last, after the Facebook logout and the clearing of the shared picture, and logs the
    // device in again.
    RunCommand<Network::HandshakeUserCommand>(*this);
}

bool FacebookService::IsLoggedIn() const {
    return Client().IsLoggedIn();
}

// Gives an empty string when there is no token, as GetAccessToken does.
std::string FacebookService::GetUserID() const {
    const auto token = Client().CurrentAccessToken();
    return token ? token->UserId : "";
}

std::string FacebookService::GetAccessToken() const {
    const auto token = Client().CurrentAccessToken();
    return token ? token->TokenString : "";
}

} // namespace Game::Facebook
