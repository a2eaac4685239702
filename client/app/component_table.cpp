/*
 * Collects the component types of the engine, the framework and the client's modules into one
 * table. It starts as the engine's own table, each module adds its types to it in place, and the
 * result is returned by value. The list of types stays with each module, so a new component is
 * added there, while a new module needs a call here.
 */
#include "client/app/app_components.h"
#include "client/app/tables.h"
#include "client/board_view/board_view_components.h"
#include "client/board_view/effects/effect_components.h"
#include "client/framework/framework_tables.h"
#include "client/ladder/ladder_components.h"
#include "client/match/match_components.h"
#include "client/net/connectivity/connectivity_components.h"
#include "client/screens/match/match_screen_components.h"
#include "client/screens/meta/booster_selection/booster_screen_components.h"
#include "client/screens/meta/game_end/game_end_components.h"
#include "client/screens/meta/home/home_components.h"
#include "client/screens/meta/matchmaking/matchmaking_components.h"
#include "client/screens/meta/reveal/reveal_components.h"
#include "client/screens/meta/versus/versus_components.h"
#include "client/screens/meta/wheel/wheel_components.h"
#include "client/services/analytics/analytics_components.h"
#include "client/services/facebook/facebook_components.h"
#include "client/services/notifications/notification_components.h"
#include "client/tutorial/tutorial_components.h"
#include "platform/engine/engine_settings.h"

namespace Game {

ComponentTable GameComponents() {
    // The engine's components are the starting value, so the calls below extend that table instead
    // of building a separate one.
    ComponentTable components = EngineComponents();
    AddFrameworkComponents(components);
    AddAppComponents(components);
    Analytics::AddAnalyticsComponents(components);
    Facebook::AddFacebookComponents(components);
    LocalNotification::AddNotificationComponents(components);
    // Board view, match and effects share a namespace but register separately, so dropping one
    // call loses that group's types alone.
    Gameplay::AddBoardViewComponents(components);
    Gameplay::AddMatchComponents(components);
    Gameplay::AddEffectComponents(components);

    Screens::AddHomeComponents(components);
    Screens::AddBoosterScreenComponents(components);
    Screens::AddWheelComponents(components);
    Screens::AddRevealComponents(components);
    // Belongs to the network code, though it stands among the screens.
    Network::AddConnectivityComponents(components);
    Screens::AddMatchScreenComponents(components);
    Screens::AddMatchmakingComponents(components);
    Screens::AddVersusComponents(components);
    Screens::AddGameEndComponents(components);
    Ladder::AddLadderComponents(components);
    Tutorial::AddTutorialComponents(components);
    return components;
}

} // namespace Game
