#pragma once

#include "client/screens/meta/reveal/base_reveal_panel_mediator.h"
#include "client/screens/meta/reveal/game_mode_reveal_panel_view_controller.h"
#include "platform/engine/assets/template.h"

namespace Game::Screens {

/// Shows the card of a new game mode, and reports it.
class GameModeRevealPanelMediator final : public BaseRevealPanelMediator {
    void PlayIntro() override { _view->PlayIntro(); }
    void Reveal(const RevealObjectModel& object) override;

    RECORD(GameModeRevealPanelMediator, BaseRevealPanelMediator);
    FIELD(Handle<GameModeRevealPanelViewController>, _view);
    FIELD(Template, _card);
};

} // namespace Game::Screens
