/*
 * Takes a login's answer into the session and announces its token. It also listens for signs that
 * the hub or a call works again, which can end the run of refusals.
 */
#include "client/net/account/authentication_data_service.h"

#include "client/app/names/event_names.h"
#include "client/framework/event/framework_event_names.h"
#include "client/framework/network/network_events.h"
#include "platform/engine/engine.h"

namespace Game::Network {

void AuthenticationDataService::Initialized() {
    GetEngine().Log().Info("AuthenticationDataService is initialized.");
    // What works again ends the run of refusals: a connection of the hub, or a call that carried the session's token.
    Subscribe(EventNames::SocketConnected, [this] { _refusals.Worked(true); });
    Subscribe(FrameworkEventNames::TokenAccepted, [this](const TokenAcceptedEvent& event) {
        // A call sent with an earlier token may be accepted late; that says nothing about the
        // present one.
        if (event.Token == _token) _refusals.Worked(false);
    });
}

IAuthenticationDataService::LoginMark AuthenticationDataService::MarkLogin() {
    if (IsLoggingIn()) throw std::logic_error("A login is under way already.");
    auto mark = std::make_shared<int>(0);
    // Only a weak reference stays here, so the caller alone keeps the login under way.
    _loginMark = mark;
    return mark;
}

void AuthenticationDataService::SetValues(const LoginResult& loginResult) {
    SetDescription(loginResult.Description.value_or(""));
    SetResult(loginResult.Result);
    SetToken(loginResult.Token.value_or(""));
    // Lifts a giving up but keeps the count: after 3 logins, 3 < 3 is false and the next refusal
    // starts none.
    _refusals.TokenIssued();
    SetClusterUrl(loginResult.ClusterUrl.value_or(""));
    SetExperimentGroup(loginResult.ExperimentGroup);
    SetIsUpdate(loginResult.IsUpdate);
    // Fired last, so that listeners find the whole session in place.
    Fire(FrameworkEventNames::UpdateToken, UpdateTokenEvent{_token});
}

} // namespace Game::Network
