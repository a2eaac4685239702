/*
 * Fills in the name, flag and picture of both players when the match screen is enabled, then
 * recolours both whenever the turn passes. Each player in the match definition is sorted to one of
 * the two views by IsLocalPlayer.
 */
#include "client/screens/match/avatars/avatar_mediator.h"

#include "client/match/definition/i_game_definition_service.h"
#include "client/net/user/i_user_data_service.h"
#include "client/screens/match/screen/local_player.h"

namespace Game::Screens {

void AvatarMediator::OnEnable() {
    TurnDisplayMediator::OnEnable();

    const auto& game = GetService<Gameplay::IGameDefinitionService>();
    for (const PlayerModel& player : game.Players()) {
        const std::string name = player.Name.value_or("");
        if (IsLocalPlayer(*this, player)) {
            // The server does not know the country that the user's language has chosen.
            const auto user = GetService<Network::IUserDataService>().UserInfo();
            // Without user data the country in the player model is used. The empty sprite keeps
            // the scene's picture, whereas the rival's comes from the match definition.
            _playerAvatarViewController->Initialize(name, user ? user->CountryCode : player.CountryCode, Sprite());
        } else {
            _rivalAvatarViewController->Initialize(name, player.CountryCode, game.OpponentSprite());
        }
    }
}

void AvatarMediator::ShowTurn(bool isPlayerTurn) {
    _playerAvatarViewController->UpdateAvatarVisualByTurn(isPlayerTurn);
    _rivalAvatarViewController->UpdateAvatarVisualByTurn(!isPlayerTurn);
}

} // namespace Game::Screens
