#pragma once

#include <string_view>

#include "client/app/game_namespace.h"
#include "client/framework/locator/service_layer.h"

namespace ZQ::Tessaro::Shared {
struct PlayerModel;
}

namespace Game::Screens {

/// Whether it is the signed-in user. Anybody else is the rival.
bool IsLocalPlayer(const IServiceLayer& services, const PlayerModel& player);
bool IsLocalPlayer(const IServiceLayer& services, std::string_view playerId);

} // namespace Game::Screens
