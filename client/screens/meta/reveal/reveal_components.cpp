/*
 * Registers the components of the reveal popup in the given table: first the popup and the close
 * button, then the single panel with its cards, then the game mode panel with its card.
 * BaseRevealPanelMediator is abstract and so is not among them.
 */
#include "client/screens/meta/reveal/reveal_components.h"

#include "client/screens/meta/reveal/game_mode_reveal_panel_mediator.h"
#include "client/screens/meta/reveal/object_reveal_popup_mediator.h"
#include "client/screens/meta/reveal/reveal_cards.h"
#include "client/screens/meta/reveal/reveal_object_game_mode_view_controller.h"
#include "client/screens/meta/reveal/single_reveal_panel_mediator.h"

namespace Game::Screens {

void AddRevealComponents(ComponentTable& components) {
    components.Add<ObjectRevealPopupMediator>();
    // Its header comes in through that of the game mode panel, which holds a handle to the button.
    components.Add<RevealPanelCloseButtonMediator>();

    components.Add<SingleRevealPanelMediator>();
    components.Add<SingleRevealPanelViewController>();
    components.Add<RevealObjectBoosterCardViewController>();
    components.Add<RevealObjectCurrencyRewardViewController>();
    components.Add<RevealObjectFeatureRewardViewController>();

    components.Add<GameModeRevealPanelMediator>();
    components.Add<GameModeRevealPanelViewController>();
    components.Add<RevealObjectGameModeViewController>();
}

} // namespace Game::Screens
