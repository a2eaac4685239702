/*
 * Fills the component table with the mediators and view controllers that the ladder's screen and
 * its home button are made of. The three headers included here bring in the other types as well.
 * It keeps no state of its own, and a new ladder component needs its line here too.
 */
#include "client/ladder/ladder_components.h"

#include "client/ladder/home_button/ladder_home_button_mediator.h"
#include "client/ladder/screen/ladder_mediator.h"
#include "client/ladder/screen/ladder_screen_mediator.h"

namespace Game::Ladder {

void AddLadderComponents(ComponentTable& components) {
    components.Add<LadderScreenMediator>();
    components.Add<LadderMediator>();
    components.Add<LadderScrollViewController>();
    components.Add<LadderLoadingBarMediator>();
    components.Add<LadderLoadingBarViewController>();

    components.Add<LadderCheckpointMediator>();
    components.Add<LadderCheckpointViewController>();
    components.Add<LadderStudioMediator>();
    components.Add<LadderStudioViewController>();
    components.Add<LadderMasterRankMediator>();
    components.Add<LadderMasterRankViewController>();

    components.Add<LadderHomeButtonMediator>();
    components.Add<LadderHomeButtonViewController>();
    components.Add<HomeLadderBadgeViewController>();
}

} // namespace Game::Ladder
