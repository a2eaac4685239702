/*
 * Registers the connectivity mediators in the component table; a new mediator of this folder needs
 * its own line here.
 */
#include "client/net/connectivity/connectivity_components.h"

#include "client/net/connectivity/connection_status_panel_mediator.h"
#include "client/net/connectivity/game_connection_check_mediator.h"

namespace Game::Network {

void AddConnectivityComponents(ComponentTable& components) {
    components.Add<ConnectionStatusPanelMediator>();
    components.Add<GameConnectionCheckMediator>();
}

} // namespace Game::Network
