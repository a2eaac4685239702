/*
 * Turns the message that announces the players into one entity for each, with no moves and no
 * points yet. Much else leans on these entities: scores and destroyed pieces find their player by
 * the id, and the shown colours follow from the starter mark on the local player.
 */
#include "client/board_view/players/player_systems.h"

#include "client/match/simulation/visual_system.h"
#include "client/net/user/i_user_data_service.h"
#include "shared/state/boosters/booster_colors.h"
#include "shared/state/player/players_data.h"

namespace Game::Gameplay {
namespace {

class CreatePlayersOnIncomingMessageSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::PlayersCreated> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const SharedModel<PlayersData>& players) override {
        for (const PlayerModel& model : players->Players) {
            // Settles two things that have to agree: the mark that decides whether the local
            // screen exchanges red and blue, and the colour that the player collects.
            const bool isStarter = model.UserId == players->StarterPlayerId;
            const GameEntity player = Context().CreateEntity();
            player.AddPlayer(model.UserId.ToString());
            player.AddRemainingMoveCount(0);
            player.AddTotalScore(0);
            player.isMyPlayer(model.UserId == GetService<Network::IUserDataService>().UserId());
            player.isMarkedForStartingPlayer(isStarter);
            player.AddBoosterCollectionColor(isStarter ? StarterPlayerBoosterColor : NonStarterPlayerBoosterColor);
        }
    }
};

} // namespace

PlayerSystems::PlayerSystems(const VisualServices& services) {
    Add<CreatePlayersOnIncomingMessageSystem>(services);
}

} // namespace Game::Gameplay
