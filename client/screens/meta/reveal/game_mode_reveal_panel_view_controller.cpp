/*
 * Times the panel's intro: the title comes on after 250 ms, and the close button starts to grow
 * after 1.5 s.
 */
#include "client/screens/meta/reveal/game_mode_reveal_panel_view_controller.h"

#include "platform/engine/task/waits.h"

namespace Game::Screens {
namespace {

constexpr auto TitleTime = 250ms;
constexpr float CloseButtonTime = 1.5f;

} // namespace

void GameModeRevealPanelViewController::PlayIntro() {
    _closeButton->AppearAfter(CloseButtonTime);
    After(*this, TitleTime, [this] {
        // Read when the time is up, so a title selected after PlayIntro was called still appears.
        if (_selectedTitle) _selectedTitle->SetActive(true);
    });
}

void GameModeRevealPanelViewController::SelectTitle(GameMode mode) {
    const int index = ToNumber(mode);
    if (index >= 0 && index < std::ssize(_titles)) _selectedTitle = _titles.at(index);
}

} // namespace Game::Screens
