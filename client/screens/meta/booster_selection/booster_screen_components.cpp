/*
 * Adds the component types of the booster screens to a table, grouped by the selection screen, the
 * info popup and the screen of an unlocked booster.
 */
#include "client/screens/meta/booster_selection/booster_screen_components.h"

#include "client/screens/meta/booster_info/booster_info_popup_mediator.h"
#include "client/screens/meta/booster_selection/booster_selection_mediator.h"
#include "client/screens/meta/booster_selection/booster_selection_panel_mediator.h"
#include "client/screens/meta/booster_selection/booster_selection_tutorial_mediator.h"
#include "client/screens/meta/booster_unlocked/booster_unlocked_mediator.h"

namespace Game::Screens {

// Lists components only. A plain record such as BoosterCardBackground, which lives inside a field
// of the card, has no entry of its own. The calls do not use each other's results.
void AddBoosterScreenComponents(ComponentTable& components) {
    components.Add<BoosterSelectionMediator>();
    components.Add<BoosterSelectionPanelMediator>();
    components.Add<BoosterSelectionPanelViewController>();
    components.Add<BoosterSelectionTutorialMediator>();
    components.Add<BoosterCardViewController>();
    components.Add<BoosterRefillTimerMediator>();

    components.Add<BoosterInfoPopupMediator>();
    components.Add<BoosterInfoPopupViewController>();
    components.Add<BoosterInfoPopupCardViewController>();

    components.Add<BoosterUnlockedMediator>();
}

} // namespace Game::Screens
