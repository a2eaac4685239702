/*
 * Registers the two mediators and the enemy search view controller of the matchmaking screen in
 * the component table that the caller passes in by reference.
 */
#include "client/screens/meta/matchmaking/matchmaking_components.h"

#include "client/screens/meta/matchmaking/hints_mediator.h"
#include "client/screens/meta/matchmaking/match_making_enemy_search_view_controller.h"
#include "client/screens/meta/matchmaking/match_making_mediator.h"

namespace Game::Screens {

void AddMatchmakingComponents(ComponentTable& components) {
    components.Add<MatchMakingMediator>();
    components.Add<MatchMakingEnemySearchViewController>();
    components.Add<HintsMediator>();
}

} // namespace Game::Screens
