/*
 * Registers GameController, the match's one component, in the table it is given.
 */
#include "client/match/match_components.h"

#include "client/match/driver/game_controller.h"

namespace Game::Gameplay {

void AddMatchComponents(ComponentTable& components) {
    components.Add<GameController>();
}

} // namespace Game::Gameplay
