/*
 * Builds the REST calls of the account, pairing each path and body with the way its answer is
 * read. Logging in and linking also name an event, and the pointer to a member says where in that
 * event's struct the reply goes. The other two return a plain call with no event of their own.
 */
#pragma once

#include <utility>

#include "client/app/names/event_names.h"
#include "client/net/rest/api_call.h"
#include "shared/state/account/external_login_models.h"
#include "shared/state/account/login_models.h"
#include "shared/state/account/update_session_dto.h"

namespace Game::Network {

struct UserAuthenticatedEvent {
    Reply<LoginResult> AuthResponse;
};

/// Logs in, and registers an account that the server does not know.
inline auto AuthUserCall(AccountModel account) {
    // A failed login fires the same event as one that worked, so a listener must look at the reply
    // before it reads the data.
    auto call = CallWithEventHandle(Post("/api/app/account/loginOrRegister-v3", std::move(account)),
                                    EventNames::UserAuthenticated, &UserAuthenticatedEvent::AuthResponse,
                                    OnError::FireTheSameEvent);
    // The login is what gives the session its token, so it must not depend on an earlier one.
    call.CarriesToken = false;
    return call;
}

struct LinkedToAccountEvent {
    Reply<ExternalLoginResultModel> ExternalLoginResponse;
};

inline auto LinkToAccountCall(ExternalLoginModel login) {
    return CallWithEventHandle(Post("/api/app/account/link-external-login", std::move(login)),
                               EventNames::LinkedToAccount, &LinkedToAccountEvent::ExternalLoginResponse);
}

inline RestCallBase UserSessionUpdateCall(UpdateSessionDto session) {
    return {.Request = Post("/api/app/account/update-session", std::move(session)),
            .ResponseType = &ReadResponse<ResponseModel<bool>>};
}

inline RestCallBase ResetMeCall() {
    return {.Request = Post("/api/app/user/reset-me")};
}

} // namespace Game::Network
