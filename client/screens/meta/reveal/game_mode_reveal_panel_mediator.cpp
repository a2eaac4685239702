#include "client/screens/meta/reveal/game_mode_reveal_panel_mediator.h"

#include "client/app/localization/i_localization_service.h"
#include "client/screens/meta/reveal/reveal_object_game_mode_view_controller.h"
#include "client/services/analytics/screen_visit.h"

namespace Game::Screens {

void GameModeRevealPanelMediator::Reveal(const RevealObjectModel& object) {
    const auto* reveal = std::get_if<GameModeRevealObjectModel>(&object);
    if (!reveal) return;

    const std::string name = ToString(reveal->GameMode);
    const std::string key = "Game-Mode-" + name;
    const std::string description = GetService<Localization::ILocalizationService>().GetWord(key);

    _view->SelectTitle(reveal->GameMode);
    auto& card = _card.Instantiate(Object()).Get<RevealObjectGameModeViewController>();
    // A mode that only a newer server knows has no text, and its key is nothing to show.
    card.Show(reveal->GameMode, description == key ? "" : description);
    Analytics::SendScreenVisit(*this, "GameModeReveal" + name);
}

} // namespace Game::Screens
