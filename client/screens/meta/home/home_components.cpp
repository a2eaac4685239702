/*
 * Registers the component types of the home screen in the table it is given, one Add for each type
 * and grouped by widget. Mediators stand beside the view controllers they work with: the home
 * screen and its play button first, then the top bar, navigation, settings, name change, win
 * streak and wheel bar.
 */
#include "client/screens/meta/home/home_components.h"

#include "client/screens/meta/change_name/change_name_popup_mediator.h"
#include "client/screens/meta/home/home_facebook_advice_button_mediator.h"
#include "client/screens/meta/home/home_mediator.h"
#include "client/screens/meta/home/play_button_mediator.h"
#include "client/screens/meta/home/play_button_view_controller.h"
#include "client/screens/meta/navigation/nav_bar_view_controller.h"
#include "client/screens/meta/settings/home_settings_panel_mediator.h"
#include "client/screens/meta/settings/settings_panel_profile_name_text_container_view_controller.h"
#include "client/screens/meta/top_bar/home_economy_mediator.h"
#include "client/screens/meta/wheel_bar/winners_wheel_bar_mediator.h"
#include "client/screens/meta/win_streak/home_on_fire_bar_mediator.h"
#include "client/screens/meta/win_streak/on_fire_popup_mediator.h"

namespace Game::Screens {

// Several types here have no include named after them, such as Dimmer, ToolTip and
// TopBarGoldViewController. Their declarations arrive through the other headers, so removing an
// include can break more lines than the one it seems to serve.
void AddHomeComponents(ComponentTable& components) {
    components.Add<HomeMediator>();
    components.Add<HomeFacebookAdviceButtonMediator>();
    components.Add<PlayButtonMediator>();
    components.Add<PlayButtonViewController>();

    components.Add<HomeEconomyMediator>();
    components.Add<TopBarGoldViewController>();
    components.Add<TopBarTrophyViewController>();

    components.Add<NavBarMenuItemViewController>();
    components.Add<NavBarViewController>();

    components.Add<HomeSettingsPanelMediator>();
    components.Add<HomeSettingsPanelViewController>();
    components.Add<SettingsPanelProfileNameTextContainerViewController>();

    components.Add<ChangeNamePopupMediator>();
    components.Add<ChangeNamePopupViewController>();

    components.Add<HomeOnFireBarMediator>();
    components.Add<HomeOnFireBarViewController>();
    components.Add<OnFirePopupMediator>();

    components.Add<WinnersWheelBarMediator>();
    components.Add<WinnersWheelBarViewController>();

    components.Add<Dimmer>();
    components.Add<ToolTip>();
}

} // namespace Game::Screens
