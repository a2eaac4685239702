#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/event/event_layer.h"
#include "client/net/rest/reply.h"
#include "shared/state/account/external_login_models.h"

namespace Game::Facebook {

/// Ends a link request: takes on the linked account, offers the choice between two, or logs out of Facebook, which
/// leaves the player on the device's account. Null is a request that brought no reply.
void HandleLinkReply(const IEventLayer& client, const Reply<ExternalLoginResultModel>* reply);

} // namespace Game::Facebook
