/*
 * Reports the click, then gives the match up by one of two routes: an event within the client for
 * a single-player game, a message to the server for any other.
 */
#include "client/screens/match/surrender/surrender_mediator.h"

#include "client/app/names/event_names.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/net/socket/i_socket_service.h"
#include "client/services/analytics/i_analytics_service.h"

namespace Game::Screens {

void SurrenderMediator::Surrender() {
    GetService<Analytics::IAnalyticsService>().SendUIClickEvent("SurrenderButton", "InGameSettingsScreen");

    if (GetService<Gameplay::IGameDefinitionService>().IsSinglePlayerGame()) {
        Fire(EventNames::HideTutorialFinger);
        Fire(EventNames::SingleSurrender);
    } else {
        // This route fires no SingleSurrender: the client only asks, and the match runs on until
        // the server answers.
        Fire(EventNames::HideRoundBanner);
        GetService<Network::ISocketService>().SendGameMessage(GameMessageTag::GameSurrender, {});
    }
}

} // namespace Game::Screens
