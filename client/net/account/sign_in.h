#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/event/event_layer.h"
#include "shared/state/account/login_models.h"

namespace Game::Network {

/// Whether the server let the user in, with a token and the user's data. A clean envelope alone does not say so.
bool IsAccepted(const LoginResult& login);

/// Makes an accepted login the client's session: fires "UpdateToken", then "UserInfoUpdated".
void SignIn(const IEventLayer& client, const LoginResult& login);

} // namespace Game::Network
