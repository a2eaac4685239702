/*
 * Enters the six component types of the end-of-game screen in the table it is given: two mediators
 * and four view controllers. It only adds types and creates no component itself, so a new
 * component type for this screen needs a line here too.
 */
#include "client/screens/meta/game_end/game_end_components.h"

#include "client/screens/meta/game_end/end_game_avatar_view_controller.h"
#include "client/screens/meta/game_end/end_game_separator_view_controller.h"
#include "client/screens/meta/game_end/game_end_chat_container_mediator.h"
#include "client/screens/meta/game_end/game_end_mediator.h"
#include "client/screens/meta/game_end/game_end_view_controller.h"
#include "client/screens/meta/game_end/ribbon_view_controller.h"

namespace Game::Screens {

void AddGameEndComponents(ComponentTable& components) {
    components.Add<GameEndMediator>();
    components.Add<GameEndViewController>();
    components.Add<EndGameAvatarViewController>();
    components.Add<EndGameSeparatorViewController>();
    components.Add<RibbonViewController>();
    components.Add<GameEndChatContainerMediator>();
}

} // namespace Game::Screens
