#pragma once

#include <algorithm>
#include <vector>

#include "client/framework/locator/service_layer.h"
#include "client/net/user/i_user_data_service.h"
#include "shared/state/player/player_model.h"

namespace Game::Screens {

/// The first of the players who is not the signed-in user, or null.
inline const PlayerModel* FindOpponent(const IServiceLayer& client, const std::vector<PlayerModel>& players) {
    const std::optional<Guid> userId = client.GetService<Network::IUserDataService>().UserId();
    const auto found =
        std::ranges::find_if(players, [&](const PlayerModel& player) { return player.UserId != userId; });
    return found == players.end() ? nullptr : &*found;
}

} // namespace Game::Screens
