#pragma once

#include "client/app/game_namespace.h"
#include "shared/state/user/user_info_model.h"

namespace Game::Network {

/// Replaces the signed-in user's data, and has that announced.
struct UpdateUserInfoEvent {
    UserInfoModel UserInfo;
};

} // namespace Game::Network
