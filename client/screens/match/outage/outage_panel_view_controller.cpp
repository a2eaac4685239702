/*
 * Switches the panel's parts on and off. ShowRedirectToHome changes only what is inside the panel,
 * so it has to be open for the player to see it.
 */
#include "client/screens/match/outage/outage_panel_view_controller.h"

#include "platform/engine/scene/scene_object.h"

namespace Game::Screens {

void OutagePanelViewController::Show() {
    _panel->SetActive(true);
}

void OutagePanelViewController::Hide() {
    _panel->SetActive(false);
}

void OutagePanelViewController::ShowRedirectToHome(std::optional<std::string_view> hintKey) {
    if (hintKey) _redirectHintText->SetKey(std::string(*hintKey));
    _countdownContainer->SetActive(false);
    _redirectToHomeContainer->SetActive(true);
}

} // namespace Game::Screens
