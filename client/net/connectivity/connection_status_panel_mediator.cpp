/*
 * Switches the panel with the events of a lost and a recovered connection. Enabling only
 * subscribes, so the panel keeps its state until an event comes.
 */
#include "client/net/connectivity/connection_status_panel_mediator.h"

#include "client/app/names/event_names.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Network {

void ConnectionStatusPanelMediator::OnEnable() {
    Subscribe(EventNames::NetworkConnectionLost, [this] { _panel->SetActive(true); });
    Subscribe(EventNames::NetworkConnectionSuccess, [this] { _panel->SetActive(false); });
}

} // namespace Game::Network
