/*
 * Adds the versus popup's own component types to the table. The trophy bar and the flag, which the
 * popup also uses, are not added here.
 */
#include "client/screens/meta/versus/versus_components.h"

#include "client/screens/meta/versus/match_making_avatar_view_controller.h"
#include "client/screens/meta/versus/match_making_separator_mediator.h"
#include "client/screens/meta/versus/match_making_separator_view_controller.h"

namespace Game::Screens {

void AddVersusComponents(ComponentTable& components) {
    components.Add<MatchMakingSeparatorMediator>();
    components.Add<MatchMakingSeparatorViewController>();
    components.Add<MatchMakingAvatarViewController>();
}

} // namespace Game::Screens
