#pragma once

#include <string>

#include "client/net/rest/reply.h"
#include "shared/state/user/user_info_model.h"

namespace Game::Screens {

/// The payload of "ChangeNameButtonClicked".
struct ChangeNameRequestEvent {
    std::string Name;
};

/// The payload of "UserNameChanged": the server's reply, which may be a refusal.
struct UserNameChangedEvent {
    Reply<UserInfoModel> UserInfoResponse;
};

} // namespace Game::Screens
