#pragma once

#include <vector>

#include "client/screens/meta/reveal/reveal_panel_close_button_mediator.h"
#include "shared/state/game/game_mode.h"

namespace Game::Screens {

/// The stage on which a new game mode appears.
class GameModeRevealPanelViewController final : public Component {
public:
    void PlayIntro();
    /// The intro shows it. A mode beyond the titles has none.
    void SelectTitle(GameMode mode);

private:
    RECORD(GameModeRevealPanelViewController, Component);
    /// By the mode's number.
    FIELD(std::vector<Handle<SceneObject>>, _titles);
    FIELD(Handle<RevealPanelCloseButtonMediator>, _closeButton);

    Handle<SceneObject> _selectedTitle;
};

} // namespace Game::Screens
