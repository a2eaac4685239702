/*
 * Compares a player's id with that of the signed-in user, either as an id or as text.
 */
#include "client/screens/match/screen/local_player.h"

#include "client/net/user/i_user_data_service.h"
#include "shared/state/player/player_model.h"

namespace Game::Screens {

bool IsLocalPlayer(const IServiceLayer& services, const PlayerModel& player) {
    return services.GetService<Network::IUserDataService>().UserId() == player.UserId;
}

bool IsLocalPlayer(const IServiceLayer& services, std::string_view playerId) {
    const std::optional<Guid> userId = services.GetService<Network::IUserDataService>().UserId();
    // With nobody signed in this is false; otherwise the text must match the form of ToString
    // exactly.
    return userId && userId->ToString() == playerId;
}

} // namespace Game::Screens
